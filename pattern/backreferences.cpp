/*
 * Maps each pattern position to the capture group that a backreference there refers to, so the run
 * budget can charge backreferences. The constructor walks the compiled pattern's automatic
 * callouts once through pcre2_callout_enumerate, and recordItem classifies the item after each
 * callout by its source text. comparisonCost later looks up the position of a live callout and
 * prices the comparison from the current capture offsets.
 */
#include "pattern/backreferences.h"

#include "pattern/utf16.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace orvelle::pattern {
namespace {

constexpr int kNoReference = 0;
constexpr int kUnknownGroup = -1;

struct Enumeration {
    const pcre2_code* code;
    std::u16string_view pattern;
    std::uint32_t captureCount;
    std::vector<int>* groupAt;
};

// The group that `item` refers to: \N naming an existing group (any other \N is an octal
// escape), \k<name> by its name; the other \k and \g forms count as unknown.
int referencedGroup(const Enumeration& enumeration, std::u16string_view item) {
    if (item.size() < 2 || item[0] != u'\\') {
        return kNoReference;
    }
    if (isDigit(item[1])) {
        std::uint32_t number = 0;
        // The cap keeps the running number from overflowing. With five groups, \12 gives 12, which
        // is above the count, so it stays an octal escape and gets 0.
        for (std::size_t i = 1; i < item.size() && isDigit(item[i]) && number <= 0xFFFF; ++i) {
            number = number * 10 + static_cast<std::uint32_t>(item[i] - u'0');
        }
        return number >= 1 && number <= enumeration.captureCount ? static_cast<int>(number)
                                                                 : kNoReference;
    }
    if (item[1] != u'k' && item[1] != u'g') {
        return kNoReference;
    }
    const std::size_t close = item.find(u'>');
    if (item[1] == u'k' && item.size() > 3 && item[2] == u'<' &&
        close != std::u16string_view::npos) {
        const std::u16string name(item.substr(3, close - 3));
        const int number = pcre2_substring_number_from_name(
            enumeration.code, reinterpret_cast<PCRE2_SPTR>(name.c_str()));
        // A negative number, as for a name that no group has, falls through to unknown.
        if (number > 0) {
            return number;
        }
    }
    return kUnknownGroup;
}

int recordItem(pcre2_callout_enumerate_block* block, void* data) {
    const auto& enumeration = *static_cast<const Enumeration*>(data);
    // The last callout stands at the pattern's end, past every item, so it records nothing.
    // Returning 0 lets the enumeration go on.
    if (block->pattern_position >= enumeration.pattern.size()) {
        return 0;
    }
    const std::u16string_view item =
        enumeration.pattern.substr(block->pattern_position, block->next_item_length);
    (*enumeration.groupAt)[block->pattern_position] = referencedGroup(enumeration, item);
    return 0;
}

} // namespace

Backreferences::Backreferences(const pcre2_code& code, std::u16string_view pattern)
    : groupAt_(pattern.size(), kNoReference) {
    std::uint32_t captureCount = 0;
    pcre2_pattern_info(&code, PCRE2_INFO_CAPTURECOUNT, &captureCount);
    Enumeration enumeration{&code, pattern, captureCount, &groupAt_};
    pcre2_callout_enumerate(&code, recordItem, &enumeration);
}

std::size_t Backreferences::comparisonCost(const pcre2_callout_block& callout) const {
    if (callout.pattern_position >= groupAt_.size()) {
        return 0;
    }
    const int group = groupAt_[callout.pattern_position];
    if (group == kNoReference) {
        return 0;
    }
    // This is the units still unread, clamped at 0: a subject 10 units long at position 4 leaves
    // 6.
    const std::size_t left =
        callout.subject_length - std::min(callout.current_position, callout.subject_length);
    if (group == kUnknownGroup) {
        return left;
    }
    const auto index = static_cast<std::uint32_t>(group);
    // A group at or above capture_top has not been set yet in this match, so nothing is charged.
    if (index >= callout.capture_top) {
        return 0;
    }
    const PCRE2_SIZE begin = callout.offset_vector[2 * index];
    const PCRE2_SIZE end = callout.offset_vector[2 * index + 1];
    if (begin == PCRE2_UNSET || end == PCRE2_UNSET || end < begin) {
        return 0;
    }
    // A group over offsets 2 to 7 with 3 units left costs 3, since the comparison stops at the
    // subject's end.
    return std::min<std::size_t>(end - begin, left);
}

} // namespace orvelle::pattern
