/*
 * Reads an ICO file's directory and decodes each entry that is an uncompressed 4- or 8-bit palette
 * bitmap into an ARGB QImage. The masked pixels and out-of-palette pixels become fully
 * transparent. Every offset is checked against the span before it is read, and an entry that fails
 * a check is skipped.
 */
#include "ui/ico_image.h"

#include <cstdint>

namespace orvelle::ui {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kBitmapHeaderSize = 40;

// Assembles width bytes, at most 4, starting at at, lowest byte first. For example, bytes 0x20
// 0x01 give 0x0120 = 288. The caller makes sure the bytes are in range.
std::uint32_t readLittleEndian(std::span<const unsigned char> bytes, std::size_t at,
                               std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

// One palette bitmap: header, palette, colour rows and mask rows, both bottom row first and
// padded to 32 bits.
QImage decodeBitmap(std::span<const unsigned char> bitmap) {
    if (bitmap.size() < kBitmapHeaderSize) {
        return {};
    }
    const auto width = static_cast<std::int32_t>(readLittleEndian(bitmap, 4, 4));
    // In an icon's bitmap header the height counts the colour rows and the mask rows together, so
    // it must be even and is halved below.
    const auto doubledHeight = static_cast<std::int32_t>(readLittleEndian(bitmap, 8, 4));
    const std::uint32_t bitCount = readLittleEndian(bitmap, 14, 2);
    const std::uint32_t compression = readLittleEndian(bitmap, 16, 4);
    const std::uint32_t coloursUsed = readLittleEndian(bitmap, 32, 4);
    if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight > 512 ||
        doubledHeight % 2 != 0 || (bitCount != 4 && bitCount != 8) || compression != 0) {
        return {};
    }
    const int height = doubledHeight / 2;
    // A colour count of 0 means the full palette: 16 entries at 4 bits per pixel, 256 at 8.
    const std::size_t paletteSize = coloursUsed != 0 ? coloursUsed : (1u << bitCount);
    if (paletteSize > (1u << bitCount)) {
        return {};
    }
    // Rows are padded to whole 32-bit words. For a width of 20 at 4 bits: (80 + 31) / 32 * 4 = 12
    // bytes per colour row, and (20 + 31) / 32 * 4 = 4 bytes per mask row.
    const std::size_t colourRow = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    const std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t paletteAt = kBitmapHeaderSize;
    const std::size_t colourAt = paletteAt + paletteSize * 4;
    const std::size_t maskAt = colourAt + colourRow * static_cast<std::size_t>(height);
    if (bitmap.size() < maskAt + maskRow * static_cast<std::size_t>(height)) {
        return {};
    }

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // The file stores the bottom row first, so image row y reads file row height - 1 - y.
        const std::size_t row = static_cast<std::size_t>(height - 1 - y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto column = static_cast<std::size_t>(x);
            const std::size_t bit = column * bitCount;
            const unsigned char packed = bitmap[colourAt + row * colourRow + bit / 8];
            const std::size_t index =
                bitCount == 8 ? packed : (bit % 8 == 0 ? packed >> 4 : packed & 0x0F);
            const bool transparent =
                (bitmap[maskAt + row * maskRow + column / 8] >> (7 - column % 8)) & 1;
            if (transparent || index >= paletteSize) {
                line[x] = 0;
                continue;
            }
            const std::size_t entry = paletteAt + index * 4; // blue, green, red, reserved
            line[x] = qRgb(bitmap[entry + 2], bitmap[entry + 1], bitmap[entry]);
        }
    }
    return image;
}

} // namespace

std::vector<QImage> decodeIcoImages(std::span<const unsigned char> ico) {
    std::vector<QImage> images;
    // The type field at offset 2 must be 1, the value for icons.
    if (ico.size() < kDirectorySize || readLittleEndian(ico, 2, 2) != 1) {
        return images;
    }
    const std::size_t count = readLittleEndian(ico, 4, 2);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entryAt = kDirectorySize + i * kEntrySize;
        if (ico.size() < entryAt + kEntrySize) {
            break;
        }
        const std::size_t size = readLittleEndian(ico, entryAt + 8, 4);
        const std::size_t offset = readLittleEndian(ico, entryAt + 12, 4);
        // The check is written as size > ico.size() - offset so that adding offset and size cannot
        // overflow.
        if (offset > ico.size() || size > ico.size() - offset) {
            continue;
        }
        QImage image = decodeBitmap(ico.subspan(offset, size));
        if (!image.isNull()) {
            images.push_back(std::move(image));
        }
    }
    return images;
}

} // namespace orvelle::ui
