#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts live in the program as UTF-8, but every length and offset the user-visible logic
// counts is a count of code page 936 (GBK) bytes: 1 for an ASCII character, 2 for a
// Chinese or full-width one. A character GBK cannot encode counts 1, as the "?" it would
// be replaced by; so does each byte of malformed UTF-8.
namespace orvelle::text {

// Bytes the text takes in code page 936.
std::size_t gbkLength(std::string_view utf8);

// Code page 936 byte offset at which the character with the given UTF-16 index starts,
// counting from 0. An index at or past the end gives the length of the whole text.
std::size_t gbkOffsetOfUtf16Index(std::string_view utf8, std::size_t utf16Index);

// The text encoded in code page 936, "?" for each character GBK cannot encode.
std::string toGbk(std::string_view utf8);

} // namespace orvelle::text
