/*
 * Drives PatternMatcher through the ways a search can fail or strain: patterns that do not compile
 * or use constructs outside JavaScript syntax, malformed UTF-8, searches that backtrack too long,
 * and engines that are missing, throw or cannot be copied. Failing tests hold a
 * test::FailureReports while they act and compare the reports it gathered with the exact text
 * expected. expectNothingServed checks what a failed matcher still serves. FailingEngine wraps the
 * PCRE2 engine so that one named operation throws, and runWithEngineFailing replays one search,
 * pattern read and replacement against it to show which results each failure empties.
 */
#include "nothing_served.h"
#include "pattern/pattern_matcher.h"
#include "pattern/pcre2_engine.h"
#include "pattern/regex_engine.h"
#include "support/failure_reports.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvelle::pattern {
namespace {

using test_support::expectNothingServed;

// Every report from a failed search begins with this prefix; the cases below give only the cause
// that follows it.
constexpr std::string_view kNoCollection = "PatternMatcher::search: no matches came back: ";

// A pattern that does not compile, and the cause the failure log gives: PCRE2's message, its
// error code and where in the pattern it stopped.
struct UncompilableCase {
    const char* pattern;
    const char* cause;
};

void PrintTo(const UncompilableCase& c, std::ostream* out) {
    *out << c.pattern;
}

class UncompilablePattern : public testing::TestWithParam<UncompilableCase> {};

// A successful search comes first, so the failed one has earlier matches to discard;
// currentPattern still returns the pattern that failed to compile.
TEST_P(UncompilablePattern, FailsTheSearchServesNothingAndLogsWhy) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("\\d", "1"));
    const test::FailureReports failures;
    EXPECT_FALSE(matcher.search(GetParam().pattern, "a(b)c 12"));
    EXPECT_EQ(matcher.currentPattern(), GetParam().pattern);
    expectNothingServed(matcher);
    EXPECT_EQ(failures.reports(),
              std::vector<std::string>{std::string(kNoCollection) + GetParam().cause});
}

// One cause text serves every construct refused for lying outside JavaScript syntax; it carries no
// PCRE2 code and no offset.
constexpr const char* kNotJavaScript =
    "the pattern uses a construct that JavaScript's syntax does not have";

// The offset is the UTF-16 unit where compiling stopped: for a{2,1} it is 5, the closing brace,
// and for a lone * it is 0.
INSTANTIATE_TEST_SUITE_P(
    Malformed, UncompilablePattern,
    testing::Values(
        UncompilableCase{"(", "the pattern does not compile at UTF-16 unit 1: missing closing "
                              "parenthesis (PCRE2 error 114)"},
        UncompilableCase{"a)", "the pattern does not compile at UTF-16 unit 1: unmatched closing "
                               "parenthesis (PCRE2 error 122)"},
        UncompilableCase{"[a", "the pattern does not compile at UTF-16 unit 2: missing "
                               "terminating ] for character class (PCRE2 error 106)"},
        UncompilableCase{"[z-a]", "the pattern does not compile at UTF-16 unit 3: range out of "
                                  "order in character class (PCRE2 error 108)"},
        UncompilableCase{"a{2,1}", "the pattern does not compile at UTF-16 unit 5: numbers out of "
                                   "order in {} quantifier (PCRE2 error 104)"},
        UncompilableCase{"*", "the pattern does not compile at UTF-16 unit 0: quantifier does "
                              "not follow a repeatable item (PCRE2 error 109)"},
        UncompilableCase{"a**", "the pattern does not compile at UTF-16 unit 2: quantifier does "
                                "not follow a repeatable item (PCRE2 error 109)"},
        // Offsets count UTF-16 units: 中 is one.
        UncompilableCase{"中(", "the pattern does not compile at UTF-16 unit 2: missing closing "
                                "parenthesis (PCRE2 error 114)"}));

// Constructs that PCRE2 knows and JavaScript refuses: possessive quantifiers, atomic groups,
// verbs, inline options, comments, recursion and conditions.
INSTANTIATE_TEST_SUITE_P(OutsideEcmaScript, UncompilablePattern,
                         testing::Values(UncompilableCase{"a*+b", kNotJavaScript},
                                         UncompilableCase{"a++", kNotJavaScript},
                                         UncompilableCase{"a?+", kNotJavaScript},
                                         UncompilableCase{"a{2}+", kNotJavaScript},
                                         UncompilableCase{"a{2,}?+", kNotJavaScript},
                                         UncompilableCase{"(?>a*)b", kNotJavaScript},
                                         UncompilableCase{"(*atomic:a*)b", kNotJavaScript},
                                         UncompilableCase{"(*LIMIT_MATCH=5)a", kNotJavaScript},
                                         UncompilableCase{"(?i)a", kNotJavaScript},
                                         UncompilableCase{"(?#note)a", kNotJavaScript},
                                         UncompilableCase{"a(?R)?", kNotJavaScript},
                                         UncompilableCase{"(a)(?(1)b|c)", kNotJavaScript}));

// JavaScript patterns that look like the refused constructs still compile and match.
struct LookalikeCase {
    const char* pattern;
    const char* subject;
    const char* firstMatch;
};

class EcmaScriptLookalike : public testing::TestWithParam<LookalikeCase> {};

// Only the first match is checked, so each lookalike need only be read as the JavaScript construct
// it is. For example, a{,2}+ has no valid quantifier, so its braces are literal, + repeats the
// closing brace, and a{,2}} matches whole.
TEST_P(EcmaScriptLookalike, CompilesAndMatches) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search(GetParam().pattern, GetParam().subject));
    ASSERT_GE(matcher.matchCount(), 1);
    EXPECT_EQ(matcher.matchText(1), GetParam().firstMatch);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, EcmaScriptLookalike,
    testing::Values(LookalikeCase{"a+?", "aa", "a"}, LookalikeCase{"a{2}?", "aaa", "aa"},
                    LookalikeCase{"[*+]+", "x*+y", "*+"}, LookalikeCase{"\\*+", "x**", "**"},
                    LookalikeCase{"a{,2}+", "a{,2}}", "a{,2}}"},
                    LookalikeCase{"(?:ab)+", "abab", "abab"}, LookalikeCase{"(?=a)a", "ba", "a"},
                    LookalikeCase{"(?!b)\\w", "ba", "a"}, LookalikeCase{"(?<=a)b", "abb", "b"},
                    LookalikeCase{"(?<!a)b", "abb", "b"},
                    LookalikeCase{"(?<year>\\d{4})", "in 1985", "1985"},
                    LookalikeCase{"[(?>]+", "x(?>", "(?>"}, LookalikeCase{"\\(?>", "a>", ">"}));

// a中 has two characters, so the empty pattern matches before each and at the end; the third match
// sits at byte 3, after a (1) and 中 (2).
TEST(PatternMatcherInput, EmptyPatternMatchesEmptyTextAtEveryCharacter) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("", "a中"));
    EXPECT_EQ(matcher.matchCount(), 3);
    int position = -7;
    EXPECT_EQ(matcher.matchText(3, &position), "");
    EXPECT_EQ(position, 3);
}

// With \d there is no match, so replace returns the empty subject unchanged; x* matches once at
// offset 0, so replace inserts one x.
TEST(PatternMatcherInput, EmptySubjectGivesAnEmptyCollection) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("\\d", ""));
    EXPECT_EQ(matcher.matchCount(), 0);
    EXPECT_EQ(matcher.replace("x"), "");
    ASSERT_TRUE(matcher.search("x*", ""));
    EXPECT_EQ(matcher.matchCount(), 1);
    EXPECT_EQ(matcher.replace("x"), "x");
}

// 4 Mi letters come before the digits, so the fourth pair 23 reports 4 194 304 + 6, an offset
// still within int.
TEST(PatternMatcherInput, SearchesASubjectOfSeveralMegabytes) {
    const std::size_t size = 4 << 20;
    const std::string subject = std::string(size, 'a') + "19851023";
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("\\d{2}", subject));
    EXPECT_EQ(matcher.matchCount(), 4);
    int position = -7;
    EXPECT_EQ(matcher.matchText(4, &position), "23");
    EXPECT_EQ(position, static_cast<int>(size) + 6);
}

TEST(PatternMatcherInput, ReadsEachMalformedUtf8ByteAsOneReplacementCharacter) {
    // A stray byte, a lead byte before ASCII, a truncated three-byte sequence.
    PatternMatcher matcher;
    // The five bytes read as five characters: \xFF, \xC3, the parenthesis and each of the
    // truncated sequence's two bytes, so the dot matches five times and the parenthesis lies at
    // offset 2.
    ASSERT_TRUE(matcher.search(".", "\xFF\xC3(\xE4\xB8"));
    EXPECT_EQ(matcher.matchCount(), 5);
    int position = -7;
    EXPECT_EQ(matcher.matchText(2, &position), "\uFFFD");
    EXPECT_EQ(position, 1);
    EXPECT_EQ(matcher.matchText(3, &position), "(");
    EXPECT_EQ(position, 2);
    EXPECT_EQ(matcher.matchText(5, &position), "\uFFFD");
    EXPECT_EQ(position, 4);

    // A malformed byte in the pattern is read the same way, so it matches the subject's one
    // malformed byte and not the letter a.
    ASSERT_TRUE(matcher.search("\xFF", "a\xFE"));
    EXPECT_EQ(matcher.matchCount(), 1);
}

TEST(PatternMatcherInput, ReadsARealReplacementCharacterAsOneAndAnOverlongFormByteByByte) {
    // A real U+FFFD, then '/' in three bytes instead of one and U+07FF in three instead of two,
    // then a digit pair.
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search(".", "\xEF\xBF\xBD\xE0\x80\xAF\xE0\x9F\xBF"
                                    "12"));
    // The real U+FFFD is one character, each overlong form gives three and the digits give two, so
    // 1 + 3 + 3 + 2 = 9. The U+FFFD counts one position, which puts match 2 at 1, match 5 at 1 + 3
    // = 4 and the digit 1 at 7.
    EXPECT_EQ(matcher.matchCount(), 9);
    int position = -7;
    EXPECT_EQ(matcher.matchText(1, &position), "\uFFFD");
    EXPECT_EQ(position, 0);
    EXPECT_EQ(matcher.matchText(2, &position), "\uFFFD");
    EXPECT_EQ(position, 1);
    EXPECT_EQ(matcher.matchText(5, &position), "\uFFFD");
    EXPECT_EQ(position, 4);
    EXPECT_EQ(matcher.matchText(8, &position), "1");
    EXPECT_EQ(position, 7);

    // A real U+FFFD between 19 and 851023 counts one byte of offset, so the second pair, 85,
    // starts at 2 + 1 = 3.
    ASSERT_TRUE(matcher.search("\\d{2}", "19\xEF\xBF\xBD"
                                         "851023"));
    EXPECT_EQ(matcher.matchCount(), 4);
    EXPECT_EQ(matcher.matchText(2, &position), "85");
    EXPECT_EQ(position, 3);
}

// Patterns that backtrack without end must stop within the engine's limits; such a run
// counts as failed.
struct BacktrackingCase {
    const char* name;
    const char* pattern;
    std::string subject;
};

void PrintTo(const BacktrackingCase& c, std::ostream* out) {
    *out << c.name;
}

class CatastrophicBacktracking : public testing::TestWithParam<BacktrackingCase> {};

TEST_P(CatastrophicBacktracking, EndsAsAFailedSearchAndLogsWhy) {
    PatternMatcher matcher;
    const test::FailureReports failures;
    EXPECT_FALSE(matcher.search(GetParam().pattern, GetParam().subject));
    expectNothingServed(matcher);
    // Where the search was and which limit PCRE2 or the step budget reached, with its code.
    ASSERT_EQ(failures.reports().size(), 1U);
    EXPECT_TRUE(std::regex_match(
        failures.reports().front(),
        std::regex("PatternMatcher::search: no matches came back: the run gave up searching "
                   "from UTF-16 unit [0-9]+: .+ \\(PCRE2 error -[0-9]+\\)\\)?")))
        << failures.reports().front();
}

// Builds piece repeated times times; zero or fewer times give the empty string.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// OneLongRun ends its 10 000 letters with b, so $ fails from every start. ManyShortRuns splits the
// letters into 500 runs of 18, each ended by !, so each run is cheap alone.
INSTANTIATE_TEST_SUITE_P(
    Subjects, CatastrophicBacktracking,
    testing::Values(
        BacktrackingCase{"OneLongRun", "(a+)+$", std::string(10000, 'a') + "b"},
        // Each run stays below the per-start limit; only the whole search is
        // too costly.
        BacktrackingCase{"ManyShortRuns", "(a+)+$", repeated(std::string(18, 'a') + "!", 500)},
        // A repeat that could be matched possessively would scan the rest of the
        // megabyte afresh from every starting point.
        BacktrackingCase{"RepeatBeforeAnAbsentClass", "[a-z]*[0-9]", std::string(1 << 20, 'a')},
        // A lookahead is never re-entered: its repeat runs to the end of the letters in one
        // go, from every starting point.
        BacktrackingCase{"RepeatInsideALookahead", "(?=[a-z]*)[0-9]", std::string(1 << 20, 'a')},
        // A caseless backreference is compared up to the end of the subject even when its group
        // is longer than what is left, and fails there without moving the match position.
        BacktrackingCase{"CaselessBackreference", "(a+)\\1[bc]", std::string(1 << 20, 'a')},
        BacktrackingCase{"CaselessNamedBackreference", "(?<run>a+)\\k<run>[bc]",
                         std::string(1 << 20, 'a')},
        BacktrackingCase{"CaselessBackreferenceWrittenAsG", "(a+)\\g{1}[bc]",
                         std::string(1 << 20, 'a')}),
    [](const testing::TestParamInfo<BacktrackingCase>& info) { return info.param.name; });

// What limits backreferences over a long subject is what they compare, not that they occur.
TEST(PatternMatcherInput, FindsBackreferencesAllOverALongSubject) {
    // 50 000 pairs hold two quoted words each, so there are 100 000 matches, the last being "cd";
    // both the numbered and the named backreference must finish.
    const int pairs = 50'000;
    const std::string subject = repeated("'ab' \"cd\" ", pairs);
    for (const char* pattern : {"(['\"])\\w*\\1", "(?<quote>['\"])\\w*\\k<quote>"}) {
        SCOPED_TRACE(pattern);
        PatternMatcher matcher;
        ASSERT_TRUE(matcher.search(pattern, subject));
        EXPECT_EQ(matcher.matchCount(), 2 * pairs);
        EXPECT_EQ(matcher.matchText(2 * pairs), "\"cd\"");
    }
}

// The factory returns an empty pointer: search fails, no pattern is recorded and exactly one
// report names the missing engine.
TEST(PatternMatcherEngineFactory, SearchFailsQuietlyWithoutAnEngine) {
    const test::FailureReports failures;
    PatternMatcher noEngine([] { return std::unique_ptr<RegexEngine>(); });
    EXPECT_FALSE(noEngine.search("\\d{2}", "19851023"));
    EXPECT_EQ(noEngine.currentPattern(), "");
    expectNothingServed(noEngine);
    EXPECT_EQ(failures.reports(),
              std::vector<std::string>{"PatternMatcher::search: no regular-expression engine"});
}

// The PCRE2 engine, except that the one operation named throws what `fail` throws.
class FailingEngine : public RegexEngine {
public:
    // The wrapped engine comes from makePcre2Engine. Only setPattern, pattern, execute and replace
    // call failIf, so the setters, ignoreCase and failure always pass straight through.
    FailingEngine(std::string_view failing, std::function<void()> fail)
        : engine_(makePcre2Engine()), failing_(failing), fail_(std::move(fail)) {}

    void setIgnoreCase(bool ignoreCase) override { engine_->setIgnoreCase(ignoreCase); }
    bool ignoreCase() const override { return engine_->ignoreCase(); }
    void setMultiline(bool multiline) override { engine_->setMultiline(multiline); }
    void setGlobal(bool global) override { engine_->setGlobal(global); }
    void setPattern(std::string pattern) override {
        failIf("setPattern");
        engine_->setPattern(std::move(pattern));
    }
    std::string pattern() const override {
        failIf("pattern");
        return engine_->pattern();
    }
    std::shared_ptr<const MatchCollection> execute(std::string_view subject) override {
        failIf("execute");
        return engine_->execute(subject);
    }
    std::optional<std::string> replace(std::string_view subject,
                                       std::string_view replacement) override {
        failIf("replace");
        return engine_->replace(subject, replacement);
    }
    std::string failure() const override { return engine_->failure(); }

private:
    // A name that no operation carries, such as factory, never throws here; runWithEngineFailing
    // handles that case in the factory itself.
    void failIf(std::string_view operation) const {
        if (operation == failing_) {
            fail_();
        }
    }

    std::unique_ptr<RegexEngine> engine_;
    // failing_ holds its own copy of the name, so the engine does not depend on the caller's
    // string_view.
    std::string failing_;
    std::function<void()> fail_;
};

// What a caller sees of a matcher whose engine throws from `failing`, after one search of
// "\d{2}" over 19851023 and a look at its pattern and a replacement.
struct Seen {
    bool found;
    std::string pattern;
    std::string replaced;
};
// The factory lambda captures failing and fail by reference, which holds because the matcher is
// destroyed before this function returns. For factory it throws before any engine exists.
Seen runWithEngineFailing(std::string_view failing, const std::function<void()>& fail) {
    PatternMatcher matcher([&] {
        if (failing == "factory") {
            fail();
        }
        return std::make_unique<FailingEngine>(failing, fail);
    });
    Seen seen;
    // The three calls run in this order whatever the first gives, so a failed search is still
    // followed by a pattern read and a replacement.
    seen.found = matcher.search("\\d{2}", "19851023");
    seen.pattern = matcher.currentPattern();
    seen.replaced = matcher.replace("x");
    return seen;
}

// When execute throws, search fails but the pattern was already set, so currentPattern is \d{2}
// and replace still turns the four digit pairs of 19851023 into xxxx. When pattern throws, the
// search succeeded yet currentPattern gives the empty text.
TEST(PatternMatcherEngineFailure, GivesTheEmptyResultAndReportsTheCause) {
    const struct {
        std::string_view failing;
        bool found;
        std::string_view pattern;
        std::string_view replaced;
        std::string_view report;
    } cases[] = {
        {"factory", false, "", "", "PatternMatcher::search: broken"},
        {"setPattern", false, "", "", "PatternMatcher::search: broken"},
        {"execute", false, "\\d{2}", "xxxx", "PatternMatcher::search: broken"},
        {"pattern", true, "", "xxxx", "PatternMatcher::currentPattern: broken"},
        {"replace", true, "\\d{2}", "", "PatternMatcher::replace: broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        // Each case holds its own FailureReports, so every case must produce exactly one report of
        // its own.
        const test::FailureReports failures;
        const Seen seen =
            runWithEngineFailing(c.failing, [] { throw std::runtime_error("broken"); });
        EXPECT_EQ(seen.found, c.found);
        EXPECT_EQ(seen.pattern, c.pattern);
        EXPECT_EQ(seen.replaced, c.replaced);
        EXPECT_EQ(failures.reports(), std::vector<std::string>{std::string(c.report)});
    }

    const test::FailureReports failures;
    // An exception that is no std::exception is still caught and reported, with a fixed text in
    // place of a message.
    EXPECT_FALSE(runWithEngineFailing("execute", [] { throw 42; }).found);
    EXPECT_EQ(
        failures.reports(),
        std::vector<std::string>{"PatternMatcher::search: an exception that is no std::exception"});
}

TEST(PatternMatcherEngineFailure, RunningOutOfMemoryIsNotSwallowed) {
    // std::bad_alloc passes out of each of these operations and leaves no report, unlike the
    // runtime_error cases above.
    for (const std::string_view failing : {"factory", "execute", "pattern", "replace"}) {
        SCOPED_TRACE(failing);
        const test::FailureReports failures;
        EXPECT_THROW(runWithEngineFailing(failing, [] { throw std::bad_alloc(); }), std::bad_alloc);
        EXPECT_TRUE(failures.reports().empty());
    }
}

TEST(PatternMatcherEngineFailure, ACopyThatCannotBeMadeIsNullAndSaysWhy) {
    // A factory whose copy throws, as one holding a resource that cannot be shared would.
    struct Uncopyable {
        Uncopyable() = default;
        // Only the copy constructor throws, and the move constructor lets the factory be moved
        // into RegexEngineFactory. The matcher is therefore built, and only copy() meets the
        // throw.
        Uncopyable(const Uncopyable&) { throw std::runtime_error("factory not copyable"); }
        Uncopyable(Uncopyable&&) = default;
        std::unique_ptr<RegexEngine> operator()() const { return makePcre2Engine(); }
    };
    const PatternMatcher matcher{RegexEngineFactory(Uncopyable())};
    const test::FailureReports failures;
    // copy() returns nullptr and reports the exception's message after the method's name.
    EXPECT_EQ(matcher.copy(), nullptr);
    EXPECT_EQ(failures.reports(),
              std::vector<std::string>{"PatternMatcher::copy: factory not copyable"});
}

} // namespace
} // namespace orvelle::pattern
