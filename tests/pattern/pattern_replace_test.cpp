#include "pattern/pattern_matcher.h"

#include <gtest/gtest.h>

#include <ostream>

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
        ReplaceCase{"(a)", "a", "$2", true, "$2"},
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

} // namespace
} // namespace orvelle::pattern
