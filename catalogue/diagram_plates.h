#pragma once

#include <array>
#include <span>

namespace orvelle::catalogue {

// The middle of every plate that the diagram window's board shows, which a plate's text keeps
// inside; the rest of the page is white margin.
inline constexpr int kPlateShownWidth = 600;
inline constexpr int kPlateShownHeight = 424;

// One complete progressive JPEG file, from its start-of-image to its end-of-image marker.
using PlateBytes = std::span<const unsigned char>;

extern const PlateBytes DiagramPlate11;
extern const PlateBytes DiagramPlate22;
extern const PlateBytes DiagramPlate33;
extern const PlateBytes DiagramPlate44;
extern const PlateBytes DiagramPlate55;
extern const PlateBytes DiagramPlate66;
extern const PlateBytes DiagramPlate77;
extern const PlateBytes DiagramPlate88;
extern const PlateBytes DiagramPlate99;

extern const std::array<PlateBytes, 9> DiagramPlates;

// The plate of digit n (n = 4 gives DiagramPlate44); empty for any n outside 1 to 9.
PlateBytes diagramPlate(int n);

} // namespace orvelle::catalogue
