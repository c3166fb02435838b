#pragma once

// Reader for ICO files and the device-independent bitmaps inside them.
#include "little_endian.h"

#include <cstdint>
#include <vector>

namespace orvelle::resources {

// One entry of an ICO file's directory, with its image bytes.
struct IconEntry {
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    std::vector<unsigned char> image;
};

std::vector<IconEntry> readIconFile(Bytes file);

// The parts of an image's BITMAPINFOHEADER the tests look at.
struct BitmapHeader {
    std::uint32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // colour rows plus mask rows, so twice the icon's height
    int planes = 0;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
};

BitmapHeader readBitmapHeader(Bytes image);

// The pixels of a 4-bit icon image as 0xAARRGGBB, top row first; pixels the mask lets show
// through are 0 (transparent).
std::vector<std::uint32_t> decodeFourBitIcon(Bytes image);

} // namespace orvelle::resources
