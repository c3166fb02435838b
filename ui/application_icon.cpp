#include "ui/application_icon.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <array>

namespace orvelle::ui {

void installApplicationIcon() {
    QIcon icon;
    for (const int size : std::array{16, 32, 48}) {
        const QString path = QStringLiteral(":/icons/orvelle_%1.png").arg(size);
        // QIcon reads the file only when a window needs that size, so start-up decodes nothing.
        if (QFile::exists(path)) {
            icon.addFile(path, QSize(size, size));
        }
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

} // namespace orvelle::ui
