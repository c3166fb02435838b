/*
 * Parses ICO files and the uncompressed 4-bit bitmaps stored in them. It reads only through the
 * bounds-checked word, dword and slice helpers, so a truncated file or an offset that points too
 * far throws instead of reading past the buffer. readIconFile walks the directory of 16-byte
 * entries after the 6-byte header and copies out each image's bytes. readBitmapHeader picks fields
 * from the start of such an image. decodeFourBitIcon builds on readBitmapHeader: it finds the
 * palette, the colour rows and the mask rows from the header and turns each pixel into 0xAARRGGBB.
 */
#include "icon_file.h"

namespace orvelle::resources {

std::vector<IconEntry> readIconFile(Bytes file) {
    // The reserved word must be 0 and the type word must be 1, or the file is rejected.
    if (word(file, 0) != 0 || word(file, 2) != 1) {
        throw std::runtime_error("not an ICO file");
    }
    // The entry count at offset 4 sizes the result; a count of 0 gives an empty vector.
    std::vector<IconEntry> entries(word(file, 4));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Directory entries follow the 6-byte header at 16 bytes each, so entry 2 starts at byte
        // 38.
        const std::size_t at = 6 + 16 * i;
        const Bytes fixed = slice(file, at, 4);
        IconEntry& entry = entries[i];
        // A stored 0 means 256 pixels or 256 colours.
        entry.width = fixed[0] == 0 ? 256 : fixed[0];
        entry.height = fixed[1] == 0 ? 256 : fixed[1];
        entry.colourCount = fixed[2];
        entry.planes = word(file, at + 4);
        entry.bitCount = word(file, at + 6);
        // The image's byte count is at +8 and its file offset at +12; slice throws if the image
        // runs past the end of the file.
        const Bytes image = slice(file, dword(file, at + 12), dword(file, at + 8));
        entry.image.assign(image.begin(), image.end());
    }
    return entries;
}

BitmapHeader readBitmapHeader(Bytes image) {
    return {
        .headerSize = dword(image, 0),
        .width = static_cast<std::int32_t>(dword(image, 4)),
        .height = static_cast<std::int32_t>(dword(image, 8)),
        .planes = word(image, 12),
        .bitCount = word(image, 14),
        .compression = dword(image, 16),
        .coloursUsed = dword(image, 32),
    };
}

std::vector<std::uint32_t> decodeFourBitIcon(Bytes image) {
    const BitmapHeader header = readBitmapHeader(image);
    if (header.bitCount != 4 || header.compression != 0 || header.width <= 0 ||
        header.height <= 0) {
        throw std::runtime_error("not an uncompressed 4-bit bitmap");
    }
    const auto width = static_cast<std::size_t>(header.width);
    // The header height counts colour rows plus mask rows, so a stored height of 64 gives 32 icon
    // rows.
    const auto height = static_cast<std::size_t>(header.height) / 2;
    const std::size_t paletteSize = header.coloursUsed == 0 ? 16 : header.coloursUsed;
    const std::size_t paletteAt = header.headerSize;
    const std::size_t colourAt = paletteAt + 4 * paletteSize;
    // Rows of both planes are padded to 32 bits and stored bottom row first.
    const std::size_t colourStride = (width * 4 + 31) / 32 * 4;
    const std::size_t maskStride = (width + 31) / 32 * 4;
    const std::size_t maskAt = colourAt + colourStride * height;
    // The result is discarded; the call only makes slice throw if the mask plane overruns the
    // image. The colour plane lies before the mask, so the raw image[] indexing below stays inside
    // the buffer.
    slice(image, maskAt, maskStride * height);

    std::vector<std::uint32_t> pixels(width * height);
    for (std::size_t row = 0; row < height; ++row) {
        // Rows are stored bottom first, so output row 0 reads stored row height - 1.
        const std::size_t stored = height - 1 - row;
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned char maskByte = image[maskAt + stored * maskStride + x / 8];
            // The most significant bit is the leftmost pixel; a set mask bit leaves that pixel 0
            // (transparent).
            if (maskByte & (0x80 >> (x % 8))) {
                continue;
            }
            const unsigned char pair = image[colourAt + stored * colourStride + x / 2];
            // An even x takes the high nibble: byte 0x3A gives index 3 for x = 0 and index 10 for
            // x = 1.
            const std::size_t index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
            if (index >= paletteSize) {
                throw std::runtime_error("pixel refers past the palette");
            }
            // Palette entries are stored blue, green, red, unused.
            const Bytes bgr = slice(image, paletteAt + 4 * index, 3);
            // Opaque pixels always get alpha 0xFF; the red byte moves to bits 16 to 23 and blue
            // stays in the low byte.
            pixels[row * width + x] =
                0xFF000000u | std::uint32_t{bgr[2]} << 16 | std::uint32_t{bgr[1]} << 8 | bgr[0];
        }
    }
    return pixels;
}

} // namespace orvelle::resources
