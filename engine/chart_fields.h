#pragma once

#include "engine/field_names.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What each of the eighteen chart fields means and where its value comes from, in words a user
// reads: for tooltips and for screen readers.
namespace orvelle::engine {

struct ChartFieldInfo {
    std::string_view field;   // the edit box's name
    std::string_view letter;  // the chart letter printed beside it
    std::string_view meaning; // what the value is, in a word or two; no two fields share one
    std::string_view origin;  // where the value comes from
    // A digit sum adds the two digits of this group field; empty for the other fields.
    std::string_view digitsOf;
    // Any other sum adds the values of these two fields; empty for the groups.
    std::string_view left;
    std::string_view right;
};

// The eighteen fields in the order of field::kChartFields.
extern const std::array<ChartFieldInfo, field::kChartFields.size()> kChartFieldInfo;

// The entry of a chart field; null for any other name.
const ChartFieldInfo* chartFieldInfo(std::string_view fieldName);

// "i：日和": the letter and what the value is.
std::string chartFieldTitle(const ChartFieldInfo& info);

// The title and where the value comes from, with the reduction rule for the sums.
std::string describeChartField(const ChartFieldInfo& info);

// How the value the field shows was reached from the values the chart shows beside it, step
// by step ("i：日 23 → 2 + 3 = 5"). Empty while the field or one it is computed from is empty,
// and whenever the rule does not give exactly the value shown (a value typed over by hand), so
// the explanation never disagrees with what the field shows.
using FieldReader = std::function<std::string(std::string_view fieldName)>;
std::optional<std::string> explainChartField(const ChartFieldInfo& info,
                                             const FieldReader& fieldText);

} // namespace orvelle::engine
