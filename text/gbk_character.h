#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// The code page 936 converter beneath code_page_936.h, one per platform: the C library's iconv
// on Linux, the system's own table on Windows.
namespace orvelle::text::detail {

// Encodes one character, given as its UTF-8 bytes, into `out`; returns the number of code
// page 936 bytes, or 0 when code page 936 has no code for the character.
std::size_t encodeCharacterInGbk(std::string_view utf8Character, std::span<char> out);

} // namespace orvelle::text::detail
