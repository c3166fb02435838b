#include "ui/main_window_form.h"

#include "ui/plain_message_box.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

namespace orvelle::ui {

QLineEdit* MainWindowForm::field(std::string_view fieldName) const {
    if (fields_.empty()) {
        for (QLineEdit* edit : window_.findChildren<QLineEdit*>()) {
            fields_.emplace(edit->objectName().toStdString(), edit);
        }
    }
    const auto it = fields_.find(fieldName);
    return it == fields_.end() ? nullptr : it->second;
}

std::string MainWindowForm::fieldText(std::string_view fieldName) const {
    const QLineEdit* edit = field(fieldName);
    return edit ? edit->text().toStdString() : std::string();
}

void MainWindowForm::setFieldText(std::string_view fieldName, std::string_view text) {
    if (QLineEdit* edit = field(fieldName)) {
        edit->setText(toQString(text));
    }
}

int MainWindowForm::showMessageBox(std::string_view message, int /*style*/,
                                   std::optional<std::string_view> caption,
                                   std::optional<engine::OwnerWindow> /*owner*/) {
    const QString title = caption ? toQString(*caption) : QCoreApplication::applicationName();
    return showPlainMessageBox(toDisplayText(message), title);
}

} // namespace orvelle::ui
