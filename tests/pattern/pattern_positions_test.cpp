/*
 * Checks that PatternMatcher gives each match and each group as its text plus a byte offset
 * counted in code page 936, with matches and groups numbered from 1. Every test runs search before
 * it reads any result. Each test seeds the position out-parameter with a value the matcher would
 * not report, so it can see that the read wrote it. Numbers outside the matches or groups give the
 * empty text and position -1.
 */
#include "pattern/pattern_matcher.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace orvelle::pattern {
namespace {

// Positions count code page 936 bytes: ASCII 1, Chinese and full-width 2, a character
// outside GBK (or a malformed UTF-8 byte) 1.
struct MatchPositionCase {
    const char* subject;
    const char* pattern;
    int number;
    const char* text;
    int position;
};

// Google Test finds this overload by argument-dependent lookup and prints a failing case by
// pattern, subject and number instead of as raw bytes.
void PrintTo(const MatchPositionCase& c, std::ostream* out) {
    *out << c.pattern << " in " << c.subject << ", match " << c.number;
}

class MatchPosition : public testing::TestWithParam<MatchPositionCase> {};

TEST_P(MatchPosition, IsTheByteOffsetOfThatVeryMatch) {
    const MatchPositionCase& c = GetParam();
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search(c.pattern, c.subject));
    // -7 is never a reported position, so the check below fails if matchText leaves it unwritten.
    int position = -7;
    EXPECT_EQ(matcher.matchText(c.number, &position), c.text);
    EXPECT_EQ(position, c.position);
}

// Worked offsets: in 中文ab ab the second ab starts after 2+2 for the Chinese, 2 for ab and 1 for
// the space, so at 7. In 中😀中x the emoji counts 1, so x is at 2+1+2 = 5. In 19851023 the fourth
// pair, 23, starts at byte 6.
INSTANTIATE_TEST_SUITE_P(Cases, MatchPosition,
                         testing::Values(MatchPositionCase{"ab中cd", "cd", 1, "cd", 4},
                                         MatchPositionCase{"中文ab ab", "ab", 1, "ab", 4},
                                         MatchPositionCase{"中文ab ab", "ab", 2, "ab", 7},
                                         MatchPositionCase{"ａ中x", "x", 1, "x", 4},
                                         MatchPositionCase{"😀cd", "cd", 1, "cd", 1},
                                         MatchPositionCase{"中😀中x", "x", 1, "x", 5},
                                         MatchPositionCase{"\xFF\xFE中19", "\\d{2}", 1, "19", 4},
                                         MatchPositionCase{"19851023", "\\d{2}", 4, "23", 6}));

struct GroupPositionCase {
    const char* subject;
    const char* pattern;
    int matchNumber;
    int groupNumber;
    const char* text;
    int position;
};

void PrintTo(const GroupPositionCase& c, std::ostream* out) {
    *out << c.pattern << " in " << c.subject << ", match " << c.matchNumber << " group "
         << c.groupNumber;
}

class GroupPosition : public testing::TestWithParam<GroupPositionCase> {};

// The offset is where the group starts, not where its match starts: for a(b) in xaby the match
// begins at 1 but b is reported at 2.
TEST_P(GroupPosition, IsTheByteOffsetOfTheGroupItself) {
    const GroupPositionCase& c = GetParam();
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search(c.pattern, c.subject));
    int position = -7;
    EXPECT_EQ(matcher.subMatchText(c.matchNumber, c.groupNumber, &position), c.text);
    EXPECT_EQ(position, c.position);
}

// In b1 中2 the second match is 中2; its group 2 starts after b, 1, the space and the two-byte 中, so
// at 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupPosition,
    testing::Values(GroupPositionCase{"xaby", "a(b)", 1, 1, "b", 2},
                    GroupPositionCase{"中ab", "a(b)", 1, 1, "b", 3},
                    GroupPositionCase{"b1 中2", "([a-z中])(\\d)", 2, 2, "2", 5},
                    // The group outside the alternative taken did not take part.
                    GroupPositionCase{"b", "(a)|(b)", 1, 1, "", -1},
                    GroupPositionCase{"b", "(a)|(b)", 1, 2, "b", 0}));

// The count follows the latest search: with no match in xyz it is 0, though the pattern has two
// groups.
TEST(PatternMatcherGroups, CountsTheGroupsOfThePattern) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("(a)|(b)", "b"));
    EXPECT_EQ(matcher.subMatchCount(), 2);
    ASSERT_TRUE(matcher.search("(a)|(b)", "xyz"));
    EXPECT_EQ(matcher.subMatchCount(), 0);
}

class BadMatchNumber : public testing::TestWithParam<int> {};

// 19851023 gives four pairs, so 0, 5 and both extremes of int lie outside 1 to 4. The position
// starts at 7, a real offset, to show it is overwritten with -1.
TEST_P(BadMatchNumber, GivesEmptyTextAndNoPosition) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("\\d{2}", "19851023"));
    int position = 7;
    EXPECT_EQ(matcher.matchText(GetParam(), &position), "");
    EXPECT_EQ(position, -1);
}

INSTANTIATE_TEST_SUITE_P(Numbers, BadMatchNumber, testing::Values(0, -1, 5, INT_MAX, INT_MIN));

struct GroupNumbers {
    int match;
    int group;
};

void PrintTo(const GroupNumbers& numbers, std::ostream* out) {
    *out << "match " << numbers.match << " group " << numbers.group;
}

class BadGroupNumber : public testing::TestWithParam<GroupNumbers> {};

TEST_P(BadGroupNumber, GivesEmptyTextAndNoPosition) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.search("a(b)", "ab ab"));
    int position = 7;
    EXPECT_EQ(matcher.subMatchText(GetParam().match, GetParam().group, &position), "");
    EXPECT_EQ(position, -1);
}

// a(b) over ab ab has two matches and one group, so group 0, group 2, match 0 and match 3 are all
// out of range; group 0 does not stand for the whole match.
INSTANTIATE_TEST_SUITE_P(Numbers, BadGroupNumber,
                         testing::Values(GroupNumbers{1, 0}, GroupNumbers{1, 2}, GroupNumbers{0, 1},
                                         GroupNumbers{3, 1}, GroupNumbers{INT_MIN, 1},
                                         GroupNumbers{INT_MAX, 1}, GroupNumbers{1, INT_MIN},
                                         GroupNumbers{1, INT_MAX}, GroupNumbers{INT_MIN, INT_MIN}));

} // namespace
} // namespace orvelle::pattern
