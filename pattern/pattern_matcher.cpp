#include "pattern/pattern_matcher.h"

#include "pattern/match_collection.h"
#include "pattern/pcre2_engine.h"
#include "pattern/regex_engine.h"
#include "text/code_page_936.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace orvelle::pattern {
namespace {

constexpr int kNoPosition = -1;

// Lets a pattern that has to be written without quote characters stand for one.
constexpr std::string_view kQuoteToken = "#引号";

std::string withQuotesTranslated(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size();) {
        if (pattern.substr(at, kQuoteToken.size()) == kQuoteToken) {
            out += '"';
            at += kQuoteToken.size();
        } else {
            out += pattern[at++];
        }
    }
    return out;
}

// Match `number` counted from 1; none for any number the collection cannot serve.
std::optional<Match> matchNumbered(const MatchCollection* matches, int number) {
    if (matches == nullptr || number < 1) {
        return std::nullopt;
    }
    return matches->item(number - 1);
}

} // namespace

PatternMatcher::PatternMatcher() : makeEngine_(makePcre2Engine) {}

PatternMatcher::PatternMatcher(RegexEngineFactory makeEngine)
    : makeEngine_(std::move(makeEngine)) {}

PatternMatcher::~PatternMatcher() = default;

PatternMatcher::PatternMatcher(const PatternMatcher& other) = default;

std::unique_ptr<PatternMatcher> PatternMatcher::copy() const {
    try {
        return std::make_unique<PatternMatcher>(*this);
    } catch (...) {
        return nullptr;
    }
}

bool PatternMatcher::search(std::string_view pattern, std::string_view subjectText,
                            bool caseSensitive, bool multiline, bool global, bool translateQuotes) {
    engine_.reset();
    matches_.reset();
    try {
        subject_.assign(subjectText);
        std::unique_ptr<RegexEngine> engine = makeEngine_ ? makeEngine_() : nullptr;
        if (!engine) {
            return false;
        }
        engine->setIgnoreCase(!caseSensitive);
        engine->setMultiline(multiline);
        engine->setGlobal(global);
        engine->setPattern(translateQuotes ? withQuotesTranslated(pattern) : std::string(pattern));
        engine_ = std::move(engine);
        matches_ = engine_->execute(subject_);
        return matches_ != nullptr;
    } catch (...) {
        matches_.reset();
        return false;
    }
}

void PatternMatcher::noOp() {}

std::string PatternMatcher::currentPattern() const {
    try {
        return engine_ ? engine_->pattern() : std::string();
    } catch (...) {
        return {};
    }
}

std::string PatternMatcher::replace(std::string_view replacement) const {
    try {
        return engine_ ? engine_->replace(subject_, replacement).value_or(std::string())
                       : std::string();
    } catch (...) {
        return {};
    }
}

int PatternMatcher::matchCount() const {
    return matches_ ? matches_->count() : 0;
}

std::string PatternMatcher::matchText(int number, int* position) const {
    if (position != nullptr) {
        *position = kNoPosition;
    }
    try {
        const std::optional<Match> match = matchNumbered(matches_.get(), number);
        if (!match) {
            return {};
        }
        std::string text = match->value();
        if (position != nullptr) {
            *position = bytePositionOf(match->firstIndex());
        }
        return text;
    } catch (...) {
        return {};
    }
}

std::string PatternMatcher::subMatchText(int matchNumber, int groupNumber, int* position) const {
    if (position != nullptr) {
        *position = kNoPosition;
    }
    try {
        const std::optional<Match> match = matchNumbered(matches_.get(), matchNumber);
        if (!match || groupNumber < 1) {
            return {};
        }
        const int groupIndex = match->subMatchIndex(groupNumber - 1);
        if (groupIndex < 0) {
            return {};
        }
        std::string text = match->subMatch(groupNumber - 1);
        if (position != nullptr) {
            *position = bytePositionOf(groupIndex);
        }
        return text;
    } catch (...) {
        return {};
    }
}

int PatternMatcher::subMatchCount() const {
    const std::optional<Match> first = matchNumbered(matches_.get(), 1);
    return first ? first->subMatchCount() : 0;
}

int PatternMatcher::bytePositionOf(int characterIndex) const {
    const std::size_t offset =
        text::gbkOffsetOfUtf16Index(subject_, static_cast<std::size_t>(characterIndex));
    return static_cast<int>(std::min<std::size_t>(offset, INT_MAX));
}

} // namespace orvelle::pattern
