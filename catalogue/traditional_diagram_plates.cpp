/*
 * Defines the Traditional edition's single- and double-size plate tables in digit order, and
 * serves both through one shared range-checked lookup.
 */
#include "catalogue/traditional_diagram_plates.h"

#include "catalogue/traditional_diagram_plates_data.h"

namespace orvelle::catalogue {
namespace {

// Both public lookups go through here, so they share one range rule: digit n reads position n - 1,
// and n outside 1 to 9 gives an empty span.
PlateBytes plateOf(const std::array<PlateBytes, 9>& plates, int n) {
    if (n < 1 || n > static_cast<int>(plates.size())) {
        return {};
    }
    return plates[static_cast<std::size_t>(n - 1)];
}

} // namespace

// Each list runs from digit 1 to 9; both must keep that order so that a digit picks the same page
// at either size.
extern constexpr std::array<PlateBytes, 9> TraditionalDiagramPlates = {
    kTraditionalPlate1Data, kTraditionalPlate2Data, kTraditionalPlate3Data,
    kTraditionalPlate4Data, kTraditionalPlate5Data, kTraditionalPlate6Data,
    kTraditionalPlate7Data, kTraditionalPlate8Data, kTraditionalPlate9Data,
};

extern constexpr std::array<PlateBytes, 9> TraditionalDiagramPlates2x = {
    kTraditionalPlate1At2xData, kTraditionalPlate2At2xData, kTraditionalPlate3At2xData,
    kTraditionalPlate4At2xData, kTraditionalPlate5At2xData, kTraditionalPlate6At2xData,
    kTraditionalPlate7At2xData, kTraditionalPlate8At2xData, kTraditionalPlate9At2xData,
};

PlateBytes traditionalDiagramPlate(int n) {
    return plateOf(TraditionalDiagramPlates, n);
}

PlateBytes traditionalDiagramPlate2x(int n) {
    return plateOf(TraditionalDiagramPlates2x, n);
}

} // namespace orvelle::catalogue
