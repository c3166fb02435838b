/*
 * Converts text between UTF-8 and UTF-16 for the engine. toUtf16 decodes each code point with
 * text::decodeUtf8At and writes it as one unit or a surrogate pair; toUtf8 joins pairs back into
 * code points and writes each through appendUtf8.
 */
#include "pattern/utf16.h"

#include "text/utf8.h"

namespace orvelle::pattern {
namespace {

// Picks the byte count from the code point's range. For example, U+20AC is below 0x10000, so it
// takes three bytes: E2 82 AC.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    // No code point gives more UTF-16 units than its UTF-8 bytes, so this reservation is enough.
    out.reserve(utf8.size());
    for (std::size_t offset = 0; offset < utf8.size();) {
        const text::Utf8Step step = text::decodeUtf8At(utf8, offset);
        // Splits the code point into a surrogate pair. For example, U+1F600 leaves 0xF600, which
        // gives high 0xD83D and low 0xDE00.
        if (step.codePoint > 0xFFFF) {
            const char32_t bits = step.codePoint - 0x10000;
            out += static_cast<char16_t>(0xD800 + (bits >> 10));
            out += static_cast<char16_t>(0xDC00 + (bits & 0x3FF));
        } else {
            out += static_cast<char16_t>(step.codePoint);
        }
        offset += step.bytes;
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        char32_t codePoint = unit;
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            codePoint = 0x10000 + ((static_cast<char32_t>(unit - 0xD800) << 10) |
                                   static_cast<char32_t>(utf16[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            codePoint = text::kReplacementCharacter;
        }
        appendUtf8(out, codePoint);
    }
    return out;
}

} // namespace orvelle::pattern
