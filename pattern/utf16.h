#pragma once

#include <string>
#include <string_view>

// The regular-expression engine works on UTF-16 so that its offsets count UTF-16 units, the
// unit in which match positions are reported and then turned into code page 936 bytes.
namespace orvelle::pattern {

// An ASCII digit, the only digits a pattern's numbers and a replacement's $n are written in.
constexpr bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

constexpr bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Malformed UTF-8 becomes one U+FFFD per bad byte, the same walk text::decodeUtf8At takes,
// so a UTF-16 index means the same character here and in text::gbkOffsetOfUtf16Index.
std::u16string toUtf16(std::string_view utf8);

// A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view utf16);

} // namespace orvelle::pattern
