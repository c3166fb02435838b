#pragma once

#include "pattern/pattern_matcher.h"

#include <gtest/gtest.h>

namespace orvelle::pattern::test_support {

// What a matcher without a usable match collection answers: no match, no group, no position.
inline void expectNothingServed(const PatternMatcher& matcher) {
    int position = 7;
    EXPECT_EQ(matcher.matchCount(), 0);
    EXPECT_EQ(matcher.matchText(1, &position), "");
    EXPECT_EQ(position, -1);
    EXPECT_EQ(matcher.subMatchText(1, 1), "");
    EXPECT_EQ(matcher.subMatchCount(), 0);
    EXPECT_EQ(matcher.replace("x"), "");
}

} // namespace orvelle::pattern::test_support
