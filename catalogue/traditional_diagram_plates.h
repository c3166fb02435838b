#pragma once

#include "catalogue/diagram_plates.h"

#include <array>

namespace orvelle::catalogue {

// The nine plates of the Traditional edition, at single and double size: the same pages drawn
// from the readings converted at build time, in the face with the Traditional glyph forms
// (catalogue/plates/traditional, drawn by tools/plategen --traditional).
extern const std::array<PlateBytes, 9> TraditionalDiagramPlates;
extern const std::array<PlateBytes, 9> TraditionalDiagramPlates2x;

// The Traditional plate of digit n, single and double size; empty for any n outside 1 to 9.
PlateBytes traditionalDiagramPlate(int n);
PlateBytes traditionalDiagramPlate2x(int n);

} // namespace orvelle::catalogue
