/*
 * Encodes single characters to GBK with iconv, keeping one converter per thread in a thread_local
 * because an iconv descriptor carries conversion state.
 */
#include "text/gbk_character.h"

#include <iconv.h>

#include <stdexcept>

namespace orvelle::text::detail {
namespace {

// One iconv conversion descriptor per thread, opened on first use and closed at thread end.
class Utf8ToGbk {
public:
    Utf8ToGbk() : descriptor_(iconv_open("GBK", "UTF-8")) {
        // (iconv_t)-1 is how iconv_open reports failure; the throw reaches the caller of that
        // thread's first encode.
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("iconv has no UTF-8 to GBK conversion");
        }
    }
    ~Utf8ToGbk() { iconv_close(descriptor_); }
    Utf8ToGbk(const Utf8ToGbk&) = delete;
    Utf8ToGbk& operator=(const Utf8ToGbk&) = delete;

    std::size_t encode(std::string_view utf8, std::span<char> out) {
        // Resets the shift state so that a failed earlier character cannot affect this one.
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        // Any failure counts as no code, returning 0: an unencodable character, incomplete input
        // or too little room in `out`.
        if (iconv(descriptor_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return 0;
        }
        return out.size() - outLeft;
    }

private:
    iconv_t descriptor_;
};

} // namespace

std::size_t encodeCharacterInGbk(std::string_view utf8Character, std::span<char> out) {
    thread_local Utf8ToGbk converter;
    return converter.encode(utf8Character, out);
}

} // namespace orvelle::text::detail
