/*
 * Runs a pattern over a text through a replaceable regular-expression engine and serves the
 * results by number, with positions given as byte offsets. search drops the previous engine and
 * matches, builds a fresh engine from the factory, configures it, and keeps both the engine and
 * the collection it returns. The accessors then read only those, so they answer empty until a
 * search has succeeded. Match and group numbers count from 1. Every operation that may throw goes
 * through orOnFailure, which turns an exception into an empty result and a failure-log entry.
 */
#include "pattern/pattern_matcher.h"

#include "pattern/failure_log.h"
#include "pattern/match_collection.h"
#include "pattern/pcre2_engine.h"
#include "pattern/regex_engine.h"
#include "text/code_page_936.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <new>
#include <optional>

namespace orvelle::pattern {
namespace {

// What a position out-parameter holds whenever no match or group is found.
constexpr int kNoPosition = -1;

// Lets a pattern that has to be written without quote characters stand for one.
constexpr std::string_view kQuoteToken = "#引号";

std::string withQuotesTranslated(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size();) {
        // The token is compared byte by byte on the UTF-8 text, so "a#引号b" becomes a"b.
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
    // Number 1 is item 0; item itself refuses numbers past the count.
    if (matches == nullptr || number < 1) {
        return std::nullopt;
    }
    return matches->item(number - 1);
}

// Runs `operation`. Whatever it throws becomes `fallback`, the empty result the caller expects,
// and its cause goes to the failure log; running out of memory ends the program as it does
// anywhere else.
template <typename Result, typename Operation>
Result orOnFailure(std::string_view where, Result fallback, Operation&& operation) {
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        reportFailure(where, error.what());
    } catch (...) {
        reportFailure(where, "an exception that is no std::exception");
    }
    return fallback;
}

} // namespace

PatternMatcher::PatternMatcher() : makeEngine_(makePcre2Engine) {}

PatternMatcher::PatternMatcher(RegexEngineFactory makeEngine)
    : makeEngine_(std::move(makeEngine)) {}

PatternMatcher::~PatternMatcher() = default;

PatternMatcher::PatternMatcher(const PatternMatcher& other) = default;

std::unique_ptr<PatternMatcher> PatternMatcher::copy() const {
    return orOnFailure("PatternMatcher::copy", std::unique_ptr<PatternMatcher>(),
                       [this] { return std::make_unique<PatternMatcher>(*this); });
}

bool PatternMatcher::search(std::string_view pattern, std::string_view subjectText,
                            bool caseSensitive, bool multiline, bool global, bool translateQuotes) {
    // Cleared first so that a failed search leaves no engine or matches from the search before it.
    engine_.reset();
    matches_.reset();
    return orOnFailure("PatternMatcher::search", false, [&] {
        // Kept before the engine runs, because replace and the byte positions read this copy
        // later.
        subject_.assign(subjectText);
        // A missing factory, or one that yields no engine, fails the search with a report.
        std::unique_ptr<RegexEngine> engine = makeEngine_ ? makeEngine_() : nullptr;
        if (!engine) {
            reportFailure("PatternMatcher::search", "no regular-expression engine");
            return false;
        }
        engine->setIgnoreCase(!caseSensitive);
        engine->setMultiline(multiline);
        engine->setGlobal(global);
        engine->setPattern(translateQuotes ? withQuotesTranslated(pattern) : std::string(pattern));
        // Kept before execute, so currentPattern and replace still work for a pattern that brought
        // back no matches.
        engine_ = std::move(engine);
        // Assigned only once execute returns, so a throw leaves no collection behind.
        matches_ = engine_->execute(subject_);
        if (!matches_) {
            reportFailure("PatternMatcher::search", "no matches came back: " + engine_->failure());
        }
        return matches_ != nullptr;
    });
}

void PatternMatcher::noOp() {}

std::string PatternMatcher::currentPattern() const {
    return orOnFailure("PatternMatcher::currentPattern", std::string(),
                       [this] { return engine_ ? engine_->pattern() : std::string(); });
}

std::string PatternMatcher::replace(std::string_view replacement) const {
    return orOnFailure("PatternMatcher::replace", std::string(), [&] {
        if (!engine_) {
            return std::string();
        }
        std::optional<std::string> replaced = engine_->replace(subject_, replacement);
        // A failed search has said why already.
        if (!replaced && matches_) {
            reportFailure("PatternMatcher::replace", "nothing replaced: " + engine_->failure());
        }
        return std::move(replaced).value_or(std::string());
    });
}

int PatternMatcher::matchCount() const {
    return matches_ ? matches_->count() : 0;
}

std::string PatternMatcher::matchText(int number, int* position) const {
    // Set before the call so it reads -1 also when the lookup throws.
    if (position != nullptr) {
        *position = kNoPosition;
    }
    return orOnFailure("PatternMatcher::matchText", std::string(), [&] {
        const std::optional<Match> match = matchNumbered(matches_.get(), number);
        if (!match) {
            return std::string();
        }
        std::string text = match->value();
        if (position != nullptr) {
            *position = bytePositionOf(match->firstIndex());
        }
        return text;
    });
}

std::string PatternMatcher::subMatchText(int matchNumber, int groupNumber, int* position) const {
    if (position != nullptr) {
        *position = kNoPosition;
    }
    return orOnFailure("PatternMatcher::subMatchText", std::string(), [&] {
        const std::optional<Match> match = matchNumbered(matches_.get(), matchNumber);
        if (!match || groupNumber < 1) {
            return std::string();
        }
        // Checked first because subMatch gives empty text both for a group that did not take part
        // and for an empty capture; group 2 reads subMatchIndex(1).
        const int groupIndex = match->subMatchIndex(groupNumber - 1);
        if (groupIndex < 0) {
            return std::string();
        }
        std::string text = match->subMatch(groupNumber - 1);
        if (position != nullptr) {
            *position = bytePositionOf(groupIndex);
        }
        return text;
    });
}

int PatternMatcher::subMatchCount() const {
    const std::optional<Match> first = matchNumbered(matches_.get(), 1);
    // Taken from match 1, so a search with no matches reports 0 groups whatever the pattern holds.
    return first ? first->subMatchCount() : 0;
}

int PatternMatcher::bytePositionOf(int characterIndex) const {
    const std::size_t offset =
        text::gbkOffsetOfUtf16Index(subject_, static_cast<std::size_t>(characterIndex));
    // The converted offset is clamped to INT_MAX so that it fits the int result.
    return static_cast<int>(std::min<std::size_t>(offset, INT_MAX));
}

} // namespace orvelle::pattern
