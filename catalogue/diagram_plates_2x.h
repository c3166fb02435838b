#pragma once

#include "catalogue/diagram_plates.h"

#include <array>

namespace orvelle::catalogue {

// The nine plates again, each the same page drawn at twice the width and height, for screens
// with more than one device pixel per logical pixel. Progressive JPEG files like the others.
extern const std::array<PlateBytes, 9> DiagramPlates2x;

// The double-size plate of digit n; empty for any n outside 1 to 9.
PlateBytes diagramPlate2x(int n);

} // namespace orvelle::catalogue
