#pragma once

#include <QImage>

#include <span>
#include <vector>

namespace orvelle::ui {

// The images of an ICO file whose entries are uncompressed 4- or 8-bit palette bitmaps with
// their transparency masks, as ARGB images in the order of the file's directory. An entry that
// is not of that kind, or that the file's bytes do not hold whole, is left out.
std::vector<QImage> decodeIcoImages(std::span<const unsigned char> ico);

} // namespace orvelle::ui
