#include "nothing_served.h"
#include "pattern/pattern_matcher.h"
#include "pattern/regex_engine.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <string>

namespace orvelle::pattern {
namespace {

using test_support::expectNothingServed;

class UncompilablePattern : public testing::TestWithParam<const char*> {};

TEST_P(UncompilablePattern, FailsTheSearchAndServesNothing) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("\\d", "1"));
    EXPECT_FALSE(matcher.search(GetParam(), "a(b)c 12"));
    EXPECT_EQ(matcher.currentPattern(), GetParam());
    expectNothingServed(matcher);
}

INSTANTIATE_TEST_SUITE_P(Malformed, UncompilablePattern,
                         testing::Values("(", "a)", "[a", "[z-a]", "a{2,1}", "*", "a**"));

// Constructs that PCRE2 knows and JavaScript refuses: possessive quantifiers, atomic groups,
// verbs, inline options, comments, recursion and conditions.
INSTANTIATE_TEST_SUITE_P(OutsideEcmaScript, UncompilablePattern,
                         testing::Values("a*+b", "a++", "a?+", "a{2}+", "a{2,}?+", "(?>a*)b",
                                         "(*atomic:a*)b", "(*LIMIT_MATCH=5)a", "(?i)a", "(?#note)a",
                                         "a(?R)?", "(a)(?(1)b|c)"));

// JavaScript patterns that look like the refused constructs still compile and match.
struct LookalikeCase {
    const char* pattern;
    const char* subject;
    const char* firstMatch;
};

class EcmaScriptLookalike : public testing::TestWithParam<LookalikeCase> {};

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

TEST(PatternMatcherInput, EmptyPatternMatchesEmptyTextAtEveryCharacter) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("", "a中"));
    EXPECT_EQ(matcher.matchCount(), 3);
    int position = -7;
    EXPECT_EQ(matcher.matchText(3, &position), "");
    EXPECT_EQ(position, 3);
}

TEST(PatternMatcherInput, EmptySubjectGivesAnEmptyCollection) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("\\d", ""));
    EXPECT_EQ(matcher.matchCount(), 0);
    EXPECT_EQ(matcher.replace("x"), "");
    ASSERT_TRUE(matcher.search("x*", ""));
    EXPECT_EQ(matcher.matchCount(), 1);
    EXPECT_EQ(matcher.replace("x"), "x");
}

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
    ASSERT_TRUE(matcher.search(".", "\xFF\xC3(\xE4\xB8"));
    EXPECT_EQ(matcher.matchCount(), 5);
    int position = -7;
    EXPECT_EQ(matcher.matchText(2, &position), "\uFFFD");
    EXPECT_EQ(position, 1);
    EXPECT_EQ(matcher.matchText(3, &position), "(");
    EXPECT_EQ(position, 2);
    EXPECT_EQ(matcher.matchText(5, &position), "\uFFFD");
    EXPECT_EQ(position, 4);

    ASSERT_TRUE(matcher.search("\xFF", "a\xFE"));
    EXPECT_EQ(matcher.matchCount(), 1);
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

TEST_P(CatastrophicBacktracking, EndsAsAFailedSearch) {
    PatternMatcher matcher;
    EXPECT_FALSE(matcher.search(GetParam().pattern, GetParam().subject));
    expectNothingServed(matcher);
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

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

TEST(PatternMatcherEngineFactory, SearchFailsQuietlyWithoutAnEngine) {
    PatternMatcher noEngine([] { return std::unique_ptr<RegexEngine>(); });
    EXPECT_FALSE(noEngine.search("\\d{2}", "19851023"));
    EXPECT_EQ(noEngine.currentPattern(), "");
    expectNothingServed(noEngine);

    PatternMatcher outOfMemory([]() -> std::unique_ptr<RegexEngine> { throw std::bad_alloc(); });
    bool found = true;
    EXPECT_NO_THROW(found = outOfMemory.search("\\d{2}", "19851023"));
    EXPECT_FALSE(found);
    expectNothingServed(outOfMemory);
}

} // namespace
} // namespace orvelle::pattern
