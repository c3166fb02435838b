#pragma once

#include "engine/field_names.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QLineEdit>
#include <QStringList>

#include <string_view>

namespace orvelle::ui::testing {

// The control of that name and type; a test cannot go on without it.
template <typename Widget> Widget* requireControl(const QObject& window, std::string_view name) {
    auto* control = findControl<Widget>(window, name);
    if (!control) {
        qFatal("no control %.*s", static_cast<int>(name.size()), name.data());
    }
    return control;
}

// The texts of the eighteen chart fields, groups first, then the values in chart order.
inline QStringList chartTexts(const QObject& window) {
    QStringList texts;
    for (const std::string_view name : engine::field::kChartFields) {
        texts << requireControl<QLineEdit>(window, name)->text();
    }
    return texts;
}

} // namespace orvelle::ui::testing
