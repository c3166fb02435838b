#include "ui/plain_message_box.h"

#include "engine/form.h"

#include <QMessageBox>

namespace orvelle::ui {

int showPlainMessageBox(const QString& message, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, message, QMessageBox::Ok);
    // Plain text, so line breaks show as breaks and nothing is read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return engine::kMessageBoxResultOk;
}

} // namespace orvelle::ui
