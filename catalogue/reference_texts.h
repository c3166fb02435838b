#pragma once

#include <array>
#include <string_view>

namespace orvelle::catalogue {

// The ten five-element reference entries; a closed set, so no other entry can be asked for.
enum class ReferenceKey {
    MetalIndustries,
    WoodIndustries,
    WaterIndustries,
    FireIndustries,
    EarthIndustries,
    CareerPairings,
    TripletPredictions,
    GenerationCycles,
    ElementDiseases,
    MotherGenes,
};

// One entry: the message box caption and its message, UTF-8 with CR LF line breaks.
struct ReferenceEntry {
    ReferenceKey key;
    std::string_view title;
    std::string_view body;
};

extern const std::array<ReferenceEntry, 10> ReferenceTexts;

const ReferenceEntry& referenceEntry(ReferenceKey key);

} // namespace orvelle::catalogue
