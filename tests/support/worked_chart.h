#pragma once

#include "engine/field_names.h"

#include <array>
#include <string_view>

// Test support shared by the engine and window tests.
namespace orvelle::test {

// The worked example: the date and its chart, worked out by hand from the chart rules, in the
// order of engine::field::kChartFields (groups ab cd ef gh, then i j k l m n o s t u v p q r).
inline constexpr std::string_view kWorkedDate = "19851023";
inline constexpr std::array<std::string_view, engine::field::kChartFields.size()> kWorkedChart = {
    "23", "10", "19", "85", "5", "1", "1", "4", "6", "5", "2", "2", "7", "6", "9", "7", "8", "6"};

} // namespace orvelle::test
