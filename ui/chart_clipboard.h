#pragma once

#include "engine/form.h"

class QWidget;

namespace orvelle::ui {

// Whether the fields show a whole chart, one there is something to copy of.
bool showsWholeChart(const engine::Form& form);

// Puts the chart the form shows on the clipboard in two forms at once: plain text laid out as
// the cup, and a picture of the chart's box at the screen's device pixel ratio. Nothing is
// written anywhere else. Leaves the clipboard alone, and returns false, while no whole chart
// is shown.
bool copyChart(const engine::Form& form, QWidget& chartBox);

} // namespace orvelle::ui
