/*
 * Binds the nine embedded plate images to named spans and to an array in digit order, and maps a
 * digit 1 to 9 to its plate. The spans are views into the generated data header's arrays and own
 * no bytes of their own.
 */
#include "catalogue/diagram_plates.h"

#include "catalogue/diagram_plates_data.h"

namespace orvelle::catalogue {

extern constexpr PlateBytes DiagramPlate11 = kDiagramPlate11Data;
extern constexpr PlateBytes DiagramPlate22 = kDiagramPlate22Data;
extern constexpr PlateBytes DiagramPlate33 = kDiagramPlate33Data;
extern constexpr PlateBytes DiagramPlate44 = kDiagramPlate44Data;
extern constexpr PlateBytes DiagramPlate55 = kDiagramPlate55Data;
extern constexpr PlateBytes DiagramPlate66 = kDiagramPlate66Data;
extern constexpr PlateBytes DiagramPlate77 = kDiagramPlate77Data;
extern constexpr PlateBytes DiagramPlate88 = kDiagramPlate88Data;
extern constexpr PlateBytes DiagramPlate99 = kDiagramPlate99Data;

// Position n - 1 holds the plate of digit n; reordering this list changes which plate each digit
// shows.
extern constexpr std::array<PlateBytes, 9> DiagramPlates = {
    DiagramPlate11, DiagramPlate22, DiagramPlate33, DiagramPlate44, DiagramPlate55,
    DiagramPlate66, DiagramPlate77, DiagramPlate88, DiagramPlate99,
};

PlateBytes diagramPlate(int n) {
    // Any digit outside 1 to 9 gives an empty span, which callers see as size zero.
    if (n < 1 || n > static_cast<int>(DiagramPlates.size())) {
        return {};
    }
    return DiagramPlates[static_cast<std::size_t>(n - 1)];
}

} // namespace orvelle::catalogue
