/*
 * Converts and measures UTF-8 text in code page 936 terms through one walker, forEachCharacter,
 * which decodes each character and hands the visitor that step with its encoded bytes. gbkLength
 * adds up the byte counts, gbkOffsetOfUtf16Index adds them up until a UTF-16 index is reached, and
 * toGbk appends the bytes themselves. ASCII passes through unchanged, other characters go to the
 * platform converter, and anything left unencoded becomes "?".
 */
#include "text/code_page_936.h"

#include "text/gbk_character.h"
#include "text/utf8.h"

#include <array>

namespace orvelle::text {
namespace {

// Walks the text one character at a time; visit(the decoded step, the character's code page 936
// bytes) returns false to stop early.
template <typename Visit> void forEachCharacter(std::string_view utf8, Visit visit) {
    std::size_t offset = 0;
    // Reused for every character, so `encoded` must be consumed by visit before the next character
    // overwrites the buffer.
    std::array<char, 8> buffer{};
    while (offset < utf8.size()) {
        const Utf8Step step = decodeUtf8At(utf8, offset);
        const std::string_view character = utf8.substr(offset, step.bytes);
        std::string_view encoded;
        if (step.codePoint < 0x80) {
            encoded = character;
        } else if (step.codePoint != kReplacementCharacter || step.bytes == 3) {
            const std::size_t n = detail::encodeCharacterInGbk(character, buffer);
            encoded = std::string_view(buffer.data(), n);
        }
        if (encoded.empty()) {
            encoded = "?";
        }
        if (!visit(step, encoded)) {
            return;
        }
        offset += step.bytes;
    }
}

} // namespace

std::size_t gbkLength(std::string_view utf8) {
    std::size_t length = 0;
    forEachCharacter(utf8, [&](const Utf8Step&, std::string_view encoded) {
        length += encoded.size();
        return true;
    });
    return length;
}

std::size_t gbkOffsetOfUtf16Index(std::string_view utf8, std::size_t utf16Index) {
    std::size_t units = 0;
    std::size_t offset = 0;
    forEachCharacter(utf8, [&](const Utf8Step& step, std::string_view encoded) {
        // For "a中b" and index 2: 'a' makes units 1 and offset 1, 中 makes units 2 and offset 3,
        // then 'b' stops the walk, giving 3. An index that falls inside a surrogate pair gives the
        // offset after that character.
        if (units >= utf16Index) {
            return false;
        }
        units += utf16Units(step.codePoint);
        offset += encoded.size();
        return true;
    });
    return offset;
}

std::string toGbk(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachCharacter(utf8, [&](const Utf8Step&, std::string_view encoded) {
        out.append(encoded);
        return true;
    });
    return out;
}

} // namespace orvelle::text
