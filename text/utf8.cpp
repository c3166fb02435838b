/*
 * Decodes one code point at an offset by checking, in turn, the lead byte's length class, the
 * bounds, the continuation bytes and the decoded range. Every failure yields U+FFFD over one byte,
 * so the caller resynchronises at the next byte.
 */
#include "text/utf8.h"

namespace orvelle::text {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

Utf8Step decodeUtf8At(std::string_view text, std::size_t offset) {
    // The caller must pass an offset below text.size(); it is not checked.
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        // A stray continuation byte (0x80 to 0xBF) or a lead of 0xF8 or above.
        return {kReplacementCharacter, 1};
    }
    // The sequence would run past the end of the text.
    if (offset + length > text.size()) {
        return {kReplacementCharacter, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte)) {
            return {kReplacementCharacter, 1};
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    if (codePoint < minimum || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        // For example, C0 80 decodes to 0, below its minimum of 0x80, so it is rejected instead of
        // being read as NUL.
        return {kReplacementCharacter, 1};
    }
    return {codePoint, length};
}

} // namespace orvelle::text
