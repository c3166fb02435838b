/*
 * Names and explains the eighteen chart fields. ChartTips filters each field's events and observes
 * assistive technology turning on or off. chartChanged marks the tips stale, and refresh rebuilds
 * all of them from the form: at once while something listens, otherwise just before a tooltip
 * shows.
 */
#include "ui/chart_field_tips.h"

#include "engine/chart_fields.h"
#include "ui/qt_text.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace orvelle::ui {

// kChartFieldInfo lists the fields in the order of kChartFields, as the edits are given.
void nameChartFields(ChartFieldSpan fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setAccessibleName(
            toQString(engine::chartFieldTitle(engine::kChartFieldInfo[i])));
    }
}

ChartTips::ChartTips(ChartFieldSpan fields, const engine::Form& form, QObject* parent)
    : QObject(parent), form_(form), listening_(QAccessible::isActive()) {
    // fields_ has exactly as many slots as the fixed-extent span, so the copy always fills it.
    std::ranges::copy(fields, fields_.begin());
    for (QLineEdit* field : fields_) {
        field->installEventFilter(this);
    }
    QAccessible::installActivationObserver(this);
    refresh();
}

ChartTips::~ChartTips() {
    // Removed in the destructor so that no activation notice reaches an object that no longer
    // exists.
    QAccessible::removeActivationObserver(this);
}

void ChartTips::chartChanged() {
    outOfDate_ = true;
    if (listening_) {
        refresh();
    }
}

bool ChartTips::eventFilter(QObject* watched, QEvent* event) {
    // Before the field shows its tip, so that the tip it shows is current.
    if (event->type() == QEvent::ToolTip && outOfDate_) {
        refresh();
    }
    return QObject::eventFilter(watched, event);
}

void ChartTips::accessibilityActiveChanged(bool active) {
    listening_ = active;
    if (active && outOfDate_) {
        refresh();
    }
}

void ChartTips::refresh() {
    const engine::FieldReader read = engine::fieldReaderOf(form_);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const engine::ChartFieldInfo& info = engine::kChartFieldInfo[i];
        std::string tip = engine::describeChartField(info);
        if (const auto steps = engine::explainChartField(info, read)) {
            tip += "\n" + *steps;
        }
        fields_[i]->setToolTip(toQString(tip));
    }
    // Cleared only after every field has been given its new tip.
    outOfDate_ = false;
}

} // namespace orvelle::ui
