#include "text/gbk_character.h"

#include <windows.h>

#include <array>

namespace orvelle::text::detail {
namespace {

constexpr UINT kCodePage936 = 936;

} // namespace

// UTF-8 to UTF-16, then UTF-16 to code page 936 with the system's table. Best-fit mappings
// are refused, and so is any character that needed the default character, so a character
// without a code of its own counts as missing, as it does with iconv. The one difference from
// iconv: code page 936 encodes the private-use characters U+E000 to U+E864 and U+F8F5, which
// iconv's GBK refuses.
std::size_t encodeCharacterInGbk(std::string_view utf8Character, std::span<char> out) {
    std::array<wchar_t, 2> utf16{};
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8Character.data(),
                                          static_cast<int>(utf8Character.size()), utf16.data(),
                                          static_cast<int>(utf16.size()));
    if (units == 0) {
        return 0;
    }
    BOOL usedDefault = FALSE;
    const int bytes =
        WideCharToMultiByte(kCodePage936, WC_NO_BEST_FIT_CHARS, utf16.data(), units, out.data(),
                            static_cast<int>(out.size()), nullptr, &usedDefault);
    if (bytes == 0 || usedDefault) {
        return 0;
    }
    return static_cast<std::size_t>(bytes);
}

} // namespace orvelle::text::detail
