#pragma once

#include "engine/chart_table.h"
#include "engine/form.h"

#include <optional>
#include <string>
#include <string_view>

// What each of the eighteen chart fields means and where its value comes from, in words a user
// reads: for tooltips and for screen readers.
namespace orvelle::engine {

// "i：日和": the letter and what the value is; an outer number also names what it adds,
// "s：外围（i + m）".
std::string chartFieldTitle(const ChartFieldInfo& info);

// The title and where the value comes from, with the reduction rule for the sums.
std::string describeChartField(const ChartFieldInfo& info);

// How the value the field shows was reached from the values the chart shows beside it, step
// by step ("i：日 23 → 2 + 3 = 5"). Empty while the field or one it is computed from is empty,
// and whenever the rule does not give exactly the value shown (a value typed over by hand), so
// the explanation never disagrees with what the field shows.
std::optional<std::string> explainChartField(const ChartFieldInfo& info,
                                             const FieldReader& fieldText);

} // namespace orvelle::engine
