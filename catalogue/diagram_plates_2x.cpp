/*
 * Lists the double-size plates in digit order and maps a digit to its plate with the same n - 1
 * indexing as the single-size table, giving an empty span outside 1 to 9.
 */
#include "catalogue/diagram_plates_2x.h"

#include "catalogue/diagram_plates_2x_data.h"

namespace orvelle::catalogue {

extern constexpr std::array<PlateBytes, 9> DiagramPlates2x = {
    kDiagramPlate11At2xData, kDiagramPlate22At2xData, kDiagramPlate33At2xData,
    kDiagramPlate44At2xData, kDiagramPlate55At2xData, kDiagramPlate66At2xData,
    kDiagramPlate77At2xData, kDiagramPlate88At2xData, kDiagramPlate99At2xData,
};

PlateBytes diagramPlate2x(int n) {
    if (n < 1 || n > static_cast<int>(DiagramPlates2x.size())) {
        return {};
    }
    return DiagramPlates2x[static_cast<std::size_t>(n - 1)];
}

} // namespace orvelle::catalogue
