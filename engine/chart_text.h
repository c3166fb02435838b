#pragma once

#include "engine/chart_fields.h"

#include <optional>
#include <string>

namespace orvelle::engine {

// The chart the fields show, as plain text laid out like the cup on its stem, each value with
// its letter, under a line with the date: readable in a chat message or an e-mail. Empty while
// any of the eighteen fields is empty, since there is no whole chart to copy then.
std::optional<std::string> chartText(const FieldReader& fieldText);

// Whether all eighteen fields show a value, so that there is a chart to copy.
bool showsWholeChart(const FieldReader& fieldText);

} // namespace orvelle::engine
