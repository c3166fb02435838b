#include "pattern/pcre2_engine.h"

#include "pattern/backreferences.h"
#include "pattern/ecmascript_syntax.h"
#include "pattern/match_collection.h"
#include "pattern/pcre2_handles.h"
#include "pattern/replacement.h"
#include "pattern/utf16.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace orvelle::pattern {
namespace {

// Backtracking allowed from one starting point, and how deep and how much memory it may use.
constexpr std::uint32_t kMatchLimit = 1'000'000;
constexpr std::uint32_t kDepthLimit = 250'000;
constexpr std::uint32_t kHeapLimitKibibytes = 64 * 1024;

// PCRE2 restarts its match limit at every starting point, so a pattern that backtracks a
// little below that limit at each of many starting points would still run for minutes. The
// whole run is therefore also bounded by a count of steps (callouts at every pattern item),
// growing with the subject so that large ordinary searches finish. Between two callouts PCRE2
// may run through many characters at once (a repeat inside a lookahead scans to its end, and
// a lookahead is never re-entered), so each step also costs the distance the match position
// moved since the previous one, and a backreference the characters it may compare.
constexpr std::uint64_t kBaseStepBudget = 10'000'000;
constexpr std::uint64_t kStepBudgetPerUnit = 16;

// Offsets and counts are handed out as int.
constexpr std::size_t kMaxSubjectUnits = INT_MAX - 1;

// PCRE2_NO_AUTO_POSSESS: PCRE2 would otherwise turn a repeat such as [a-z]* before [0-9] into a
// possessive one, which scans the rest of the subject in one step at every starting point,
// unseen by the limits above, so that a search of a long subject could run for minutes.
// Left as written, every character the repeat gives back is a counted step.
constexpr std::uint32_t kCompileOptions = PCRE2_UTF | PCRE2_ALT_BSUX | PCRE2_MATCH_UNSET_BACKREF |
                                          PCRE2_ALLOW_EMPTY_CLASS | PCRE2_DOLLAR_ENDONLY |
                                          PCRE2_NEVER_UCP | PCRE2_NEVER_BACKSLASH_C |
                                          PCRE2_AUTO_CALLOUT | PCRE2_NO_AUTO_POSSESS;

struct StepBudget {
    std::uint64_t remaining;
    const Backreferences& backreferences;
    PCRE2_SIZE lastPosition = 0;
};

int spendStep(pcre2_callout_block* callout, void* budget) {
    auto& steps = *static_cast<StepBudget*>(budget);
    const PCRE2_SIZE at = callout->current_position;
    const std::uint64_t moved =
        at > steps.lastPosition ? at - steps.lastPosition : steps.lastPosition - at;
    steps.lastPosition = at;
    const std::uint64_t cost = 1 + moved + steps.backreferences.comparisonCost(*callout);
    if (steps.remaining < cost) {
        steps.remaining = 0;
        return PCRE2_ERROR_CALLOUT;
    }
    steps.remaining -= cost;
    return 0;
}

// Where the next global search starts: at the end of the match, or one whole character
// further after an empty match, as JavaScript does, so the search always moves on.
std::size_t nextSearchStart(std::u16string_view subject, std::size_t searchStart,
                            std::size_t matchBegin, std::size_t matchEnd) {
    if (matchEnd > matchBegin && matchEnd > searchStart) {
        return matchEnd;
    }
    const std::size_t at = std::max(matchEnd, searchStart);
    const bool surrogatePair = at + 1 < subject.size() && isHighSurrogate(subject[at]);
    return at + (surrogatePair ? 2 : 1);
}

// PCRE2's own words for an error code, with the code: "missing closing parenthesis (PCRE2 error
// 114)".
std::string pcre2Error(int code) {
    std::array<PCRE2_UCHAR, 256> message{};
    const int length = pcre2_get_error_message(code, message.data(), message.size());
    const std::u16string_view text(reinterpret_cast<const char16_t*>(message.data()),
                                   length > 0 ? static_cast<std::size_t>(length) : 0);
    return (text.empty() ? std::string("unknown error") : toUtf8(text)) + " (PCRE2 error " +
           std::to_string(code) + ")";
}

CharacterRange rangeOf(PCRE2_SIZE begin, PCRE2_SIZE end) {
    if (begin == PCRE2_UNSET || end == PCRE2_UNSET) {
        return {};
    }
    return {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)};
}

class Pcre2Engine final : public RegexEngine {
public:
    void setIgnoreCase(bool ignoreCase) override { changeSetting(ignoreCase_, ignoreCase); }
    bool ignoreCase() const override { return ignoreCase_; }
    void setMultiline(bool multiline) override { changeSetting(multiline_, multiline); }
    void setGlobal(bool global) override { global_ = global; }

    void setPattern(std::string pattern) override {
        pattern_ = std::move(pattern);
        forgetCompiledPattern();
    }
    std::string pattern() const override { return pattern_; }

    std::shared_ptr<const MatchCollection> execute(std::string_view subject) override;
    std::optional<std::string> replace(std::string_view subject,
                                       std::string_view replacement) override;
    std::string failure() const override { return failure_; }

private:
    void changeSetting(bool& setting, bool value) {
        if (setting != value) {
            setting = value;
            forgetCompiledPattern();
        }
    }
    void forgetCompiledPattern() {
        code_.reset();
        compileFailed_ = false;
        compileFailure_.clear();
    }
    // Compiles the pattern under the current settings once; false, with compileFailure_ saying
    // why, when it does not compile.
    bool compile();
    bool failCompile(std::string cause) {
        compileFailure_ = std::move(cause);
        return false;
    }
    template <typename Result> Result fail(Result empty, std::string cause) {
        failure_ = std::move(cause);
        return empty;
    }
    Pcre2MatchContext makeMatchContext(StepBudget& budget) const;

    bool ignoreCase_ = false;
    bool multiline_ = false;
    bool global_ = false;
    std::string pattern_;
    Pcre2Code code_;
    bool compileFailed_ = false;
    std::string compileFailure_;
    std::string failure_;
    int groupCount_ = 0;
    Backreferences backreferences_;
};

bool Pcre2Engine::compile() {
    if (code_) {
        return true;
    }
    if (compileFailed_) {
        return false;
    }
    compileFailed_ = true;
    const Pcre2CompileContext context{pcre2_compile_context_create(nullptr)};
    if (!context) {
        return failCompile("PCRE2 had no memory for a compile context");
    }
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
    pcre2_set_compile_extra_options(context.get(), PCRE2_EXTRA_BAD_ESCAPE_IS_LITERAL);

    std::uint32_t options = kCompileOptions;
    if (ignoreCase_) {
        options |= PCRE2_CASELESS;
    }
    if (multiline_) {
        options |= PCRE2_MULTILINE;
    }
    const std::u16string units = toUtf16(pattern_);
    if (usesSyntaxOutsideEcmaScript(units)) {
        return failCompile("the pattern uses a construct that JavaScript's syntax does not have");
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // char16_t and PCRE2's 16-bit unit have the same size and representation.
    Pcre2Code code{pcre2_compile(reinterpret_cast<PCRE2_SPTR>(units.data()), units.size(), options,
                                 &errorCode, &errorOffset, context.get())};
    if (!code) {
        return failCompile("the pattern does not compile at UTF-16 unit " +
                           std::to_string(errorOffset) + ": " + pcre2Error(errorCode));
    }
    std::uint32_t captureCount = 0;
    if (const int info = pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &captureCount);
        info != 0) {
        return failCompile("PCRE2 cannot count the pattern's groups: " + pcre2Error(info));
    }
    groupCount_ = static_cast<int>(captureCount);
    backreferences_ = Backreferences(*code, units);
    code_ = std::move(code);
    compileFailed_ = false;
    return true;
}

Pcre2MatchContext Pcre2Engine::makeMatchContext(StepBudget& budget) const {
    Pcre2MatchContext context{pcre2_match_context_create(nullptr)};
    if (context) {
        pcre2_set_match_limit(context.get(), kMatchLimit);
        pcre2_set_depth_limit(context.get(), kDepthLimit);
        pcre2_set_heap_limit(context.get(), kHeapLimitKibibytes);
        pcre2_set_callout(context.get(), spendStep, &budget);
    }
    return context;
}

std::shared_ptr<const MatchCollection> Pcre2Engine::execute(std::string_view subjectText) {
    using Empty = std::shared_ptr<const MatchCollection>;
    failure_.clear();
    if (!compile()) {
        return fail(Empty(), compileFailure_);
    }
    std::u16string subject = toUtf16(subjectText);
    if (subject.size() > kMaxSubjectUnits) {
        return fail(Empty(), "the subject is " + std::to_string(subject.size()) +
                                 " UTF-16 units long, more than the " +
                                 std::to_string(kMaxSubjectUnits) + " a run takes");
    }
    const std::uint64_t stepBudget = kBaseStepBudget + kStepBudgetPerUnit * subject.size();
    StepBudget budget{stepBudget, backreferences_};
    const Pcre2MatchContext context = makeMatchContext(budget);
    const Pcre2MatchData data{pcre2_match_data_create_from_pattern(code_.get(), nullptr)};
    if (!context || !data) {
        return fail(Empty(), "PCRE2 had no memory for a match context or its match data");
    }
    const auto units = reinterpret_cast<PCRE2_SPTR>(subject.data());
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    const auto groupsPerMatch = static_cast<std::size_t>(groupCount_) + 1;
    std::vector<CharacterRange> ranges;
    std::size_t searchStart = 0;
    while (searchStart <= subject.size()) {
        // The subject came from toUtf16 and is valid UTF-16; checking it again on every call
        // would make a global search quadratic.
        const int result = pcre2_match(code_.get(), units, subject.size(), searchStart,
                                       PCRE2_NO_UTF_CHECK, data.get(), context.get());
        if (result == PCRE2_ERROR_NOMATCH) {
            break;
        }
        if (result == PCRE2_ERROR_CALLOUT && budget.remaining == 0) {
            return fail(Empty(), "the run gave up searching from UTF-16 unit " +
                                     std::to_string(searchStart) + ": its budget of " +
                                     std::to_string(stepBudget) + " steps ran out (" +
                                     pcre2Error(result) + ")");
        }
        if (result <= 0) {
            return fail(Empty(), "the run gave up searching from UTF-16 unit " +
                                     std::to_string(searchStart) + ": " + pcre2Error(result));
        }
        const auto setPairs = static_cast<std::size_t>(result);
        for (std::size_t group = 0; group < groupsPerMatch; ++group) {
            ranges.push_back(group < setPairs ? rangeOf(ovector[2 * group], ovector[2 * group + 1])
                                              : CharacterRange{});
        }
        if (!global_) {
            break;
        }
        searchStart = nextSearchStart(subject, searchStart, ovector[0], ovector[1]);
    }
    return std::make_shared<const MatchCollection>(std::move(subject), groupCount_,
                                                   std::move(ranges));
}

std::optional<std::string> Pcre2Engine::replace(std::string_view subject,
                                                std::string_view replacement) {
    const std::shared_ptr<const MatchCollection> matches = execute(subject);
    if (!matches) {
        return std::nullopt;
    }
    std::optional<std::string> replaced = replaceMatches(*matches, replacement);
    if (!replaced) {
        return fail(std::optional<std::string>(),
                    "the replaced text would be more than 16 Mi UTF-16 units longer than the "
                    "subject");
    }
    return replaced;
}

} // namespace

std::unique_ptr<RegexEngine> makePcre2Engine() {
    return std::make_unique<Pcre2Engine>();
}

} // namespace orvelle::pattern
