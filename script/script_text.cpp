#include "script/script_text.h"

#include "script/script_pairs.h"

#include <algorithm>
#include <span>

namespace orvelle::script {
namespace {

constexpr bool sortedBySimplified() {
    return std::ranges::is_sorted(kScriptPairs, {}, &ScriptPair::simplified);
}
static_assert(sortedBySimplified(), "the generated pairs must be sorted for lookup");

// The pairs whose Simplified text starts with the byte at the front of `text`, a short run of
// the sorted table.
std::span<const ScriptPair> startingLike(std::string_view text) {
    const auto [first, last] =
        std::ranges::equal_range(kScriptPairs, text.substr(0, 1), {}, [](const ScriptPair& pair) {
            return pair.simplified.substr(0, 1);
        });
    return {first, last};
}

} // namespace

std::span<const ScriptPair> scriptPairs() {
    return kScriptPairs;
}

std::string toTraditional(std::string_view simplified) {
    // A whole literal, the common case: one lookup.
    const auto whole =
        std::ranges::lower_bound(kScriptPairs, simplified, {}, &ScriptPair::simplified);
    if (whole != kScriptPairs.end() && whole->simplified == simplified) {
        return std::string(whole->traditional);
    }

    std::string result;
    result.reserve(simplified.size());
    std::string_view rest = simplified;
    while (!rest.empty()) {
        const ScriptPair* longest = nullptr;
        for (const ScriptPair& pair : startingLike(rest)) {
            if (rest.starts_with(pair.simplified) &&
                (longest == nullptr || pair.simplified.size() > longest->simplified.size())) {
                longest = &pair;
            }
        }
        if (longest != nullptr) {
            result += longest->traditional;
            rest.remove_prefix(longest->simplified.size());
        } else {
            // One whole UTF-8 character, never a part of one.
            std::size_t length = 1;
            while (length < rest.size() &&
                   (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80) {
                ++length;
            }
            result += rest.substr(0, length);
            rest.remove_prefix(length);
        }
    }
    return result;
}

} // namespace orvelle::script
