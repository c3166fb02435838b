#pragma once

#include "engine/field_names.h"
#include "engine/form.h"

#include <QAccessible>
#include <QObject>

#include <array>
#include <span>

class QLineEdit;

namespace orvelle::ui {

// The eighteen chart fields, in the order of engine::field::kChartFields.
using ChartFieldSpan = std::span<QLineEdit* const, engine::field::kChartFields.size()>;

// Gives each chart field a name a screen reader announces: its letter and what it means.
void nameChartFields(ChartFieldSpan fields);

// Gives each chart field a tooltip (and so an accessible description) that says what it is
// and, while the chart shows it, how its value was reached step by step.
//
// Explaining eighteen values costs several times what writing the chart does, so a change of the
// chart only marks the tips out of date. They are built when a tooltip is about to show, and
// straight away while an assistive technology listens, since it may read any field's
// description at any moment.
class ChartTips final : public QObject, private QAccessible::ActivationObserver {
public:
    // Gives the fields their tips for what they show now; `form` reads the fields.
    ChartTips(ChartFieldSpan fields, const engine::Form& form, QObject* parent);
    ~ChartTips() override;
    ChartTips(const ChartTips&) = delete;
    ChartTips& operator=(const ChartTips&) = delete;

    // What the fields show may have changed.
    void chartChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void refresh();

    std::array<QLineEdit*, engine::field::kChartFields.size()> fields_;
    const engine::Form& form_;
    bool listening_;
    bool outOfDate_ = false;
};

} // namespace orvelle::ui
