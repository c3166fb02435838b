/*
 * Gathers the ten reference titles and bodies into one table and looks up an entry by its key. The
 * lookup turns the key straight into an index, which is why the table's order must match the
 * enumeration's.
 */
#include "catalogue/reference_texts.h"

#include "catalogue/reference_texts_data.h"

namespace orvelle::catalogue {

using namespace reference_data;

// In the order of the enumeration, so that a key is its own index.
constinit const std::array<ReferenceEntry, 10> ReferenceTexts = {{
    {ReferenceKey::MetalIndustries, kMetalIndustriesTitle, kMetalIndustriesBody},
    {ReferenceKey::WoodIndustries, kWoodIndustriesTitle, kWoodIndustriesBody},
    {ReferenceKey::WaterIndustries, kWaterIndustriesTitle, kWaterIndustriesBody},
    {ReferenceKey::FireIndustries, kFireIndustriesTitle, kFireIndustriesBody},
    {ReferenceKey::EarthIndustries, kEarthIndustriesTitle, kEarthIndustriesBody},
    {ReferenceKey::CareerPairings, kCareerPairingsTitle, kCareerPairingsBody},
    {ReferenceKey::TripletPredictions, kTripletPredictionsTitle, kTripletPredictionsBody},
    {ReferenceKey::GenerationCycles, kGenerationCyclesTitle, kGenerationCyclesBody},
    {ReferenceKey::ElementDiseases, kElementDiseasesTitle, kElementDiseasesBody},
    {ReferenceKey::MotherGenes, kMotherGenesTitle, kMotherGenesBody},
}};

// No range check: key must be one of the ten enumerators, whose values 0 to 9 are the indices.
const ReferenceEntry& referenceEntry(ReferenceKey key) {
    return ReferenceTexts[static_cast<std::size_t>(key)];
}

} // namespace orvelle::catalogue
