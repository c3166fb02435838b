#pragma once

#include <vector>

class QImage;

namespace orvelle::plategen {

// Encodes the image as a progressive JFIF file with libjpeg's defaults (4:2:0, two
// quantisation tables, no density unit) so the output depends only on the pixels and quality.
std::vector<unsigned char> encodeProgressiveJpeg(const QImage& image, int quality);

} // namespace orvelle::plategen
