#include "ui/chart_fields_ui.h"

#include "engine/chart_fields.h"
#include "ui/qt_text.h"

#include <QLineEdit>

namespace orvelle::ui {

void nameChartFields(const BuiltControls& controls) {
    for (const engine::ChartFieldInfo& info : engine::kChartFieldInfo) {
        controls.get<QLineEdit>(info.field)
            .setAccessibleName(toQString(engine::chartFieldTitle(info)));
    }
}

void refreshChartTips(const BuiltControls& controls, const engine::Form& form) {
    const engine::FieldReader read = [&form](std::string_view name) {
        return form.fieldText(name);
    };
    for (const engine::ChartFieldInfo& info : engine::kChartFieldInfo) {
        std::string tip = engine::describeChartField(info);
        if (const auto steps = engine::explainChartField(info, read)) {
            tip += "\n" + *steps;
        }
        controls.get<QLineEdit>(info.field).setToolTip(toQString(tip));
    }
}

} // namespace orvelle::ui
