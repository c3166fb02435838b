#pragma once

#include "engine/form.h"
#include "ui/window_builder.h"

namespace orvelle::ui {

// Gives each chart field a name a screen reader announces: its letter and what it means.
void nameChartFields(const BuiltControls& controls);

// Gives each chart field a tooltip (and so an accessible description) that says what it is
// and, while the chart shows it, how its value was reached step by step.
void refreshChartTips(const BuiltControls& controls, const engine::Form& form);

} // namespace orvelle::ui
