#include "pattern/pattern_matcher.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace orvelle::pattern {
namespace {

struct ReplaceCase {
    const char* pattern;
    const char* subject;
    const char* replacement;
    bool global;
    const char* expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) {
    *out << c.pattern << " in " << c.subject << " by " << c.replacement
         << (c.global ? " (global)" : "");
}

class Replace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(Replace, ExpandsTheReplacementForEachMatch) {
    const ReplaceCase& c = GetParam();
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search(c.pattern, c.subject, false, true, c.global));
    EXPECT_EQ(matcher.replace(c.replacement), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Replace,
    testing::Values(
        ReplaceCase{"(\\d+)-(\\d+)", "12-34", "$2-$1", true, "34-12"},
        ReplaceCase{"b", "abc", "[$&]", true, "a[b]c"},
        ReplaceCase{"b", "abc", "[$`]", true, "a[a]c"},
        ReplaceCase{"b", "abc", "[$']", true, "a[c]c"}, ReplaceCase{"b", "abc", "$$", true, "a$c"},
        ReplaceCase{"b", "abc", "$x$", true, "a$x$c"}, ReplaceCase{"b", "abc", "", true, "ac"},
        // Two digits name a group only when it exists.
        ReplaceCase{"(a)", "a", "$10", true, "a0"},
        ReplaceCase{"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "abcdefghij", "$10$1", true, "ja"},
        ReplaceCase{"(a)", "a", "$01", true, "a"}, ReplaceCase{"(a)", "a", "$0", true, "$0"},
        // Group 0 is no group: $00 and $001 stay as written, the whole match is $&.
        ReplaceCase{"(a)", "a", "$00", true, "$00"}, ReplaceCase{"(a)", "a", "$001", true, "$001"},
        ReplaceCase{"a", "xa", "[$00]", true, "x[$00]"}, ReplaceCase{"(a)", "a", "$2", true, "$2"},
        ReplaceCase{"(a)|(b)", "b", "[$1$2]", true, "[b]"},
        ReplaceCase{"a", "banana", "o", true, "bonono"},
        ReplaceCase{"a", "banana", "o", false, "bonana"},
        ReplaceCase{"x*", "ab", "-", true, "-a-b-"}, ReplaceCase{"b*", "abc", "-", true, "-a--c-"},
        ReplaceCase{"文", "中文中文", "<$`>", true, "中<中>中<中文中>"},
        ReplaceCase{"z", "abc", "$&$&", true, "abc"}));

TEST(PatternMatcherReplace, LeavesSubjectAndMatchesAsTheyWere) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("\\d{2}", "中19851023"));
    EXPECT_EQ(matcher.replace(), "中");
    EXPECT_EQ(matcher.replace("<$&>"), "中<19><85><10><23>");
    EXPECT_EQ(matcher.matchCount(), 4);
    int position = -7;
    EXPECT_EQ(matcher.matchText(2, &position), "85");
    EXPECT_EQ(position, 4);
}

// A result may be at most 16 Mi units longer than the subject and be put together from at most
// that many pieces; beyond either limit replace gives the empty text. An empty pattern over 4095
// letters matches 4096 times.
struct GrowthCase {
    const char* name;
    std::size_t subjectLength;
    const char* pattern;
    std::string replacement;
    std::size_t resultLength; // 0: refused
    const char* resultStart;
};

void PrintTo(const GrowthCase& c, std::ostream* out) {
    *out << c.name;
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

constexpr std::size_t kGrowthLimit = std::size_t{1} << 24;

class ReplaceGrowth : public testing::TestWithParam<GrowthCase> {};

TEST_P(ReplaceGrowth, BuildsUpToTheLimitAndNothingBeyond) {
    const GrowthCase& c = GetParam();
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search(c.pattern, std::string(c.subjectLength, 'a')));
    const std::string replaced = matcher.replace(c.replacement);
    EXPECT_EQ(replaced.size(), c.resultLength);
    EXPECT_TRUE(replaced.starts_with(c.resultStart));
    // Refusing the replacement leaves the search as it was.
    EXPECT_EQ(matcher.matchCount(), static_cast<int>(c.subjectLength) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ReplaceGrowth,
    testing::Values(
        GrowthCase{"LiteralUpToTheLimit", 4095, "", std::string(4096, 'x'), 4095 + kGrowthLimit,
                   "xxx"},
        GrowthCase{"LiteralBeyondTheLimit", 4095, "", std::string(4097, 'x'), 0, ""},
        // Each "$1" inserts the empty group: a piece that adds nothing to the length.
        GrowthCase{"EmptyPiecesUpToTheLimit", 4095, "()", repeated("$1", 4096), 4095, "aaa"},
        GrowthCase{"EmptyPiecesBeyondTheLimit", 4095, "()", repeated("$1", 4097), 0, ""},
        // $` copies ever more of the subject: 8191 letters would give 33 Mi units.
        GrowthCase{"TextBeforeEveryMatch", 8191, "", "$`", 0, ""}),
    [](const testing::TestParamInfo<GrowthCase>& info) { return info.param.name; });

} // namespace
} // namespace orvelle::pattern
