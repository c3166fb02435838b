/*
 * Unit tests of PatternMatcher's answers: a search with default options, a table of line-anchor,
 * dot, global, empty-match and escape cases, the quote token, and copies that must keep their own
 * search. allMatches reads match texts from 1 to matchCount.
 */
#include "pattern/pattern_matcher.h"

#include "nothing_served.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orvelle::pattern {
namespace {

std::vector<std::string> allMatches(const PatternMatcher& matcher) {
    std::vector<std::string> texts;
    for (int number = 1; number <= matcher.matchCount(); ++number) {
        texts.push_back(matcher.matchText(number));
    }
    return texts;
}

TEST(PatternMatcher, CutsABirthdayIntoTwoDigitGroupsWithDefaultOptions) {
    PatternMatcher matcher;
    // The default options used here find every match, as the count of 4 shows.
    ASSERT_TRUE(matcher.search("\\d{2}", "19851023"));
    EXPECT_EQ(matcher.matchCount(), 4);
    EXPECT_EQ(allMatches(matcher), (std::vector<std::string>{"19", "85", "10", "23"}));
    EXPECT_EQ(matcher.subMatchCount(), 0);
    EXPECT_EQ(matcher.currentPattern(), "\\d{2}");
}

TEST(PatternMatcher, FreshInstanceServesNothing) {
    const PatternMatcher matcher;
    EXPECT_EQ(matcher.currentPattern(), "");
    test_support::expectNothingServed(matcher);
}

TEST(PatternMatcher, IgnoresLetterCaseUnlessAskedNotTo) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("ab", "xAB"));
    EXPECT_EQ(allMatches(matcher), std::vector<std::string>{"AB"});

    // The fourth argument turns on case sensitivity; a search that finds nothing still returns
    // true.
    ASSERT_TRUE(matcher.search("ab", "xAB", /*caseSensitive=*/true));
    EXPECT_EQ(matcher.matchCount(), 0);
}

struct OptionCase {
    const char* name;
    const char* pattern;
    const char* subject;
    bool multiline;
    bool global;
    std::vector<std::string> expected;
};

// Lets GoogleTest print a failing parameter by its name.
void PrintTo(const OptionCase& c, std::ostream* out) {
    *out << c.name;
}

class PatternMatcherOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(PatternMatcherOptions, FindsExactlyTheExpectedMatches) {
    const OptionCase& c = GetParam();
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search(c.pattern, c.subject, false, c.multiline, c.global));
    EXPECT_EQ(allMatches(matcher), c.expected);
}

// The lambda names each test case after `name`, so each name must be unique and usable as a test
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternMatcherOptions,
    testing::Values(
        OptionCase{"MultilineAnchorsAtEveryLine", "^\\d", "1\r\n2\n3", true, true, {"1", "2", "3"}},
        OptionCase{"SingleLineAnchorsAtTheStart", "^\\d", "1\r\n2\n3", false, true, {"1"}},
        OptionCase{"MultilineEndBeforeCrLf", "\\d$", "1\r\n2", true, true, {"1", "2"}},
        OptionCase{"EndMeansTheVeryEnd", "\\d$", "1\n2\n", false, true, {}},
        OptionCase{"DotStopsAtLineBreaks", ".+", "ab\r\ncd", true, true, {"ab", "cd"}},
        OptionCase{"NotGlobalGivesTheFirstOnly", "\\d{2}", "19851023", true, false, {"19"}},
        OptionCase{"EmptyMatchesStepOneCharacter", "b*", "abc", true, true, {"", "b", "", ""}},
        OptionCase{"EmptyMatchStepsOverASurrogatePair", "a*", "😀", true, true, {"", ""}},
        OptionCase{"DigitClassIsAsciiOnly", "\\d+", "１2３", true, true, {"2"}},
        OptionCase{"UnicodeEscapes", "\\u4e2d\\x41", "中A", true, true, {"中A"}},
        OptionCase{"UnknownEscapeIsLiteral", "\\q\\U", "qU", true, true, {"qU"}},
        // Never PCRE2's single code unit, which could split a surrogate pair.
        OptionCase{"BackslashCIsLiteral", "\\C", "😀C", true, true, {"C"}},
        OptionCase{"UnsetBackreferenceMatchesEmpty", "(a)?\\1b", "b", true, true, {"b"}}),
    [](const testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

TEST(PatternMatcher, TranslatesTheQuoteTokenOnlyWhenAsked) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("#引号\\d+#引号", "a\"12\"b", false, true, true, true));
    EXPECT_EQ(matcher.currentPattern(), "\"\\d+\"");
    EXPECT_EQ(allMatches(matcher), std::vector<std::string>{"\"12\""});

    // Without the last argument the token stays literal and matches the same characters in the
    // subject.
    ASSERT_TRUE(matcher.search("#引号\\d+#引号", "a\"12\"b #引号34#引号"));
    EXPECT_EQ(matcher.currentPattern(), "#引号\\d+#引号");
    EXPECT_EQ(allMatches(matcher), std::vector<std::string>{"#引号34#引号"});
}

TEST(PatternMatcher, ASecondSearchReleasesTheFirstButAnEarlierCopyKeepsIt) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("\\d{2}", "19851023"));
    const std::unique_ptr<PatternMatcher> before = matcher.copy();
    ASSERT_NE(before, nullptr);

    ASSERT_TRUE(matcher.search("[a-z]", "中xy"));
    EXPECT_EQ(allMatches(matcher), (std::vector<std::string>{"x", "y"}));
    // A number past matchCount gives empty text.
    EXPECT_EQ(matcher.matchText(3), "");
    EXPECT_EQ(matcher.currentPattern(), "[a-z]");

    EXPECT_EQ(before->currentPattern(), "\\d{2}");
    EXPECT_EQ(allMatches(*before), (std::vector<std::string>{"19", "85", "10", "23"}));
}

TEST(PatternMatcher, CopyKeepsItsOwnSubjectAndOutlivesItsSource) {
    auto source = std::make_unique<PatternMatcher>();
    ASSERT_TRUE(source->search("\\d{2}", "19851023"));
    const PatternMatcher copy(*source);
    ASSERT_TRUE(source->search("\\d{2}", "中文12"));
    source.reset();

    // -7 is no position the matcher gives, so a value that is not written would show.
    int position = -7;
    EXPECT_EQ(copy.matchText(2, &position), "85");
    // Position 2 counts in the copy's own subject "19851023", not the source's second subject.
    EXPECT_EQ(position, 2);
    // replace on the copy redoes its own search: four matches give "####" though the source is
    // gone.
    EXPECT_EQ(copy.replace("#"), "####");
}

} // namespace
} // namespace orvelle::pattern
