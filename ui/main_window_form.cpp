#include "ui/main_window_form.h"

#include "engine/field_names.h"
#include "ui/main_window_design.h"
#include "ui/message_dialog.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace orvelle::ui {

MainWindowForm::MainWindowForm(const BuiltControls& controls) {
    fields_.emplace(engine::field::kBirthday, &controls.get<QLineEdit>(engine::field::kBirthday));
    for (const std::string_view name : engine::field::kChartFields) {
        fields_.emplace(name, &controls.get<QLineEdit>(name));
    }
}

QLineEdit& MainWindowForm::field(std::string_view fieldName) const {
    const auto it = fields_.find(fieldName);
    if (it == fields_.end()) {
        missingControl(kMainWindowDesign.title, fieldName, "QLineEdit");
    }
    return *it->second;
}

std::string MainWindowForm::fieldText(std::string_view fieldName) const {
    return field(fieldName).text().toStdString();
}

void MainWindowForm::setFieldText(std::string_view fieldName, std::string_view text) {
    field(fieldName).setText(toQString(text));
}

int MainWindowForm::showMessageBox(std::string_view message, int /*style*/,
                                   std::optional<std::string_view> caption,
                                   std::optional<engine::OwnerWindow> /*owner*/) {
    const QString title = caption ? toQString(*caption) : QCoreApplication::applicationName();
    return showMessageDialog(toDisplayText(message), title);
}

} // namespace orvelle::ui
