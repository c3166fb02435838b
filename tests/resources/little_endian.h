#pragma once

// Bounds-checked little-endian reads from a byte buffer, for the Windows file formats the
// resource tests take apart. A read past the end throws, so a truncated file fails the test.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace orvelle::resources {

using Bytes = std::span<const unsigned char>;

inline Bytes slice(Bytes bytes, std::size_t offset, std::size_t count) {
    if (offset > bytes.size() || count > bytes.size() - offset) {
        throw std::out_of_range("read of " + std::to_string(count) + " bytes at " +
                                std::to_string(offset) + " runs past the end (" +
                                std::to_string(bytes.size()) + " bytes)");
    }
    return bytes.subspan(offset, count);
}

inline std::uint16_t word(Bytes bytes, std::size_t offset) {
    const Bytes b = slice(bytes, offset, 2);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

inline std::uint32_t dword(Bytes bytes, std::size_t offset) {
    return word(bytes, offset) | static_cast<std::uint32_t>(word(bytes, offset + 2)) << 16;
}

// Windows resource structures start on 32-bit boundaries.
constexpr std::size_t alignToDword(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// Reads a NUL-terminated UTF-16 string starting at `offset`, moving `offset` past the NUL.
// Only ASCII is expected here; any other character is kept as '?'.
inline std::string readUtf16z(Bytes bytes, std::size_t& offset) {
    std::string text;
    for (std::uint16_t unit = word(bytes, offset); unit != 0; unit = word(bytes, offset)) {
        text += unit < 0x80 ? static_cast<char>(unit) : '?';
        offset += 2;
    }
    offset += 2;
    return text;
}

} // namespace orvelle::resources
