/*
 * Adapts the main window's edit boxes to engine::Form. field maps a name to the birthday box, or
 * to the chart field pointer at that name's position in engine::field::kChartFields. The text
 * accessors and the message box build on field and on showMessageDialog.
 */
#include "ui/main_window_form.h"

#include "ui/message_dialog.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace orvelle::ui {

MainWindowForm::MainWindowForm(QLineEdit& birthday, const ChartFieldEdits& chartFields)
    : birthday_(birthday), chartFields_(chartFields) {}

QLineEdit& MainWindowForm::field(std::string_view fieldName) const {
    if (fieldName == engine::field::kBirthday) {
        return birthday_;
    }
    const auto& names = engine::field::kChartFields;
    const auto found = std::find(names.begin(), names.end(), fieldName);
    if (found == names.end()) {
        missingControl(*birthday_.window(), fieldName, "QLineEdit");
    }
    // The index is the name's position in kChartFields, so chartFields_ must be filled in that
    // same order, or each name reaches the wrong box.
    return *chartFields_[static_cast<std::size_t>(found - names.begin())];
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
