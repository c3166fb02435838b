#pragma once

#include <cstddef>
#include <string_view>

namespace orvelle::text {

// One step through a UTF-8 text: the code point that starts at an offset and how many
// bytes it takes. A malformed or truncated sequence yields one byte as U+FFFD, so a walk
// over any byte string always advances and never reads past its end.
struct Utf8Step {
    char32_t codePoint;
    std::size_t bytes;
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

Utf8Step decodeUtf8At(std::string_view text, std::size_t offset);

// UTF-16 code units the code point takes: 2 beyond the basic plane, else 1.
constexpr std::size_t utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

} // namespace orvelle::text
