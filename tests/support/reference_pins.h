#pragma once

#include "catalogue/reference_texts.h"
#include "support/gbk_digest.h"

#include <algorithm>
#include <array>
#include <string_view>

// The ten reference entries as their texts were written down, worked out once by hand from
// those texts and not from the catalogue: the title, and the SHA-256 of the body's code page 936
// bytes with CR LF line breaks. A test that takes its expectations from the catalogue cannot see
// a changed character in it, or an entry shown under another's title; these can.
namespace orvelle::test {

struct ReferencePin {
    catalogue::ReferenceKey key;
    std::string_view title;
    std::string_view bodySha256;
};

// clang-format off
inline constexpr std::array<ReferencePin, 10> kReferencePins = {{
    {catalogue::ReferenceKey::MetalIndustries,    "属金行业",
     "e23ed5b1eb5058e4972e5c43888c803f9fef05c77066d2499e62ff1cac100825"},
    {catalogue::ReferenceKey::WoodIndustries,     "属木行业",
     "b619e99525224b6c37ac834a97a9edf8584efb091689eaed9cf8cc35615bb712"},
    {catalogue::ReferenceKey::WaterIndustries,    "属水行业",
     "959883c4768e7f308d503382c78298733cb632f197f0af710ba25c6d6e307268"},
    {catalogue::ReferenceKey::FireIndustries,     "属火行业",
     "1ee380b9898ca94f50bca09f3910aada92a177b45695cf47d49ad6015f2c7e14"},
    {catalogue::ReferenceKey::EarthIndustries,    "属土行业",
     "381b7b924792996766223a15f4bcb86127ad80cbe4388fc53f19ef2f9096f9d2"},
    {catalogue::ReferenceKey::CareerPairings,     "五行与职业事业",
     "fb40892d0e053132348591e20e0c1e21fec995a2cc537e4ee690798babce9cde"},
    {catalogue::ReferenceKey::TripletPredictions, "五行三多预测",
     "b4ffdae8e9b5a6c08d98df53792c635ed3af69d32e5276530f95449eb6663e40"},
    {catalogue::ReferenceKey::GenerationCycles,   "木火土金水",
     "f7787e6ff5f2cb7cb03596238e76c8f2232d9f9b63af615ac08bb9316b7adcc6"},
    {catalogue::ReferenceKey::ElementDiseases,    "五行属性多 过犹不及 容易出问题    不缺五行 则是遗传性疾病",
     "fe7cb0a0991b80d1f605860746f82a0046faee1abe373f45f65e8dcc4efe374b"},
    {catalogue::ReferenceKey::MotherGenes,        "母体基因N",
     "404253a6bddd592065239ce626b9330c22278859fb24c2989c73eb6f1e909dff"},
}};
// clang-format on

inline const ReferencePin& referencePin(catalogue::ReferenceKey key) {
    return *std::ranges::find(kReferencePins, key, &ReferencePin::key);
}

} // namespace orvelle::test
