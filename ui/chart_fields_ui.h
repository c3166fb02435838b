#pragma once

#include "engine/field_names.h"
#include "engine/form.h"

#include <span>

class QLineEdit;

namespace orvelle::ui {

// The eighteen chart fields, in the order of engine::field::kChartFields.
using ChartFieldSpan = std::span<QLineEdit* const, engine::field::kChartFields.size()>;

// Gives each chart field a name a screen reader announces: its letter and what it means.
void nameChartFields(ChartFieldSpan fields);

// Gives each chart field a tooltip (and so an accessible description) that says what it is
// and, while the chart shows it, how its value was reached step by step.
void refreshChartTips(ChartFieldSpan fields, const engine::Form& form);

} // namespace orvelle::ui
