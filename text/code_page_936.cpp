#include "text/code_page_936.h"

#include "text/utf8.h"

#include <array>
#include <iconv.h>

namespace orvelle::text {
namespace {

// One iconv conversion descriptor per thread, opened on first use and closed at thread end.
class Utf8ToGbk {
public:
    Utf8ToGbk() : descriptor_(iconv_open("GBK", "UTF-8")) {}
    ~Utf8ToGbk() {
        if (valid()) {
            iconv_close(descriptor_);
        }
    }
    Utf8ToGbk(const Utf8ToGbk&) = delete;
    Utf8ToGbk& operator=(const Utf8ToGbk&) = delete;

    // Encodes one character given as its UTF-8 bytes; returns the GBK byte count, 0 when
    // GBK has no code for it.
    std::size_t encode(std::string_view utf8, char* out, std::size_t outSize) {
        if (!valid()) {
            return 0;
        }
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        char* outPtr = out;
        std::size_t outLeft = outSize;
        if (iconv(descriptor_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return 0;
        }
        return outSize - outLeft;
    }

private:
    bool valid() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t descriptor_;
};

Utf8ToGbk& converter() {
    thread_local Utf8ToGbk instance;
    return instance;
}

std::size_t encodeUtf8Character(std::string_view character, char* out, std::size_t outSize) {
    return converter().encode(character, out, outSize);
}

// Walks the text one character at a time; visit(character bytes, code point, gbk bytes)
// returns false to stop early.
template <typename Visit> void forEachCharacter(std::string_view utf8, Visit visit) {
    std::size_t offset = 0;
    std::array<char, 8> buffer{};
    while (offset < utf8.size()) {
        const Utf8Step step = decodeUtf8At(utf8, offset);
        const std::string_view character = utf8.substr(offset, step.bytes);
        std::string_view encoded;
        if (step.codePoint < 0x80) {
            encoded = character;
        } else if (step.codePoint != kReplacementCharacter || step.bytes == 3) {
            const std::size_t n = encodeUtf8Character(character, buffer.data(), buffer.size());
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
