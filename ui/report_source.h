#pragma once

#include "engine/form.h"
#include "report/report_content.h"

#include <QDate>

#include <optional>

namespace orvelle::ui {

// The report of the chart the main window's fields show: the cup as the window's design lays it
// out, the values as the fields hold them, and the root number's row of the tables beside the
// chart. Nothing while the chart is not whole or its root number is not one of 1 to 9 (the
// user may type over it).
std::optional<report::ReportContent> reportOfChart(const engine::Form& form, QDate made);

} // namespace orvelle::ui
