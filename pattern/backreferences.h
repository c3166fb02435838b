#pragma once

#include "pattern/pcre2_handles.h"

#include <string_view>
#include <vector>

namespace orvelle::pattern {

// PCRE2 compares a backreference with the subject in one go, without a callout, and
// compares a caseless one character by character up to the end of the subject even when
// the group is longer than what is left; such a comparison can fail without moving the match
// position. The run budget therefore charges each backreference with the characters it may
// compare, which these tables tell from the pattern position of the callout before it.
class Backreferences {
public:
    Backreferences() = default;
    // Finds the backreferences among the items of `code`, compiled from `pattern` with
    // automatic callouts.
    Backreferences(const pcre2_code& code, std::u16string_view pattern);

    // What the item after `callout` may compare: the current length of the group it refers
    // to, or what is left of the subject when the group is not known; 0 for other items.
    std::size_t comparisonCost(const pcre2_callout_block& callout) const;

private:
    // Per pattern position: the group the item there refers to, 0 for no backreference, -1
    // for a group not known.
    std::vector<int> groupAt_;
};

} // namespace orvelle::pattern
