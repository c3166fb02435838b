/*
 * Names the chart fields and writes every field's tooltip in one pass, reading the form through a
 * FieldReader built on form.fieldText.
 */
#include "ui/chart_fields_ui.h"

#include "engine/chart_fields.h"
#include "ui/qt_text.h"

#include <QLineEdit>

namespace orvelle::ui {

// kChartFieldInfo lists the fields in the order of kChartFields, as the edits are given.
void nameChartFields(ChartFieldSpan fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setAccessibleName(
            toQString(engine::chartFieldTitle(engine::kChartFieldInfo[i])));
    }
}

void refreshChartTips(ChartFieldSpan fields, const engine::Form& form) {
    const engine::FieldReader read = [&form](std::string_view name) {
        return form.fieldText(name);
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const engine::ChartFieldInfo& info = engine::kChartFieldInfo[i];
        std::string tip = engine::describeChartField(info);
        // When explainChartField returns nothing, the tip is the description alone. Otherwise the
        // steps follow it on a new line.
        if (const auto steps = engine::explainChartField(info, read)) {
            tip += "\n" + *steps;
        }
        fields[i]->setToolTip(toQString(tip));
    }
}

} // namespace orvelle::ui
