#include "ui/application_icon.h"

#include "ui/ico_image.h"
#include "ui/orvelle_icon_data.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace orvelle::ui {

std::vector<QImage> applicationIconImages() {
    return decodeIcoImages(kOrvelleIconData);
}

void installApplicationIcon() {
    QIcon icon;
    for (const QImage& image : applicationIconImages()) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

} // namespace orvelle::ui
