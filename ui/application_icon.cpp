/*
 * Decodes the icon PNGs built into the program, in the order of kOrvelleIconPngs, and gathers the
 * images into one QIcon for every window of the application.
 */
#include "ui/application_icon.h"

#include "ui/orvelle_icon_sizes.h"

#include <QApplication>
#include <QByteArrayView>
#include <QIcon>
#include <QPixmap>

#include <span>

namespace orvelle::ui {

std::vector<QImage> applicationIconImages() {
    std::vector<QImage> images;
    for (const std::span<const unsigned char> png : kOrvelleIconPngs) {
        // PNG is read by Qt's own code, not by an image format plugin.
        QImage image =
            QImage::fromData(QByteArrayView(png.data(), static_cast<qsizetype>(png.size())), "PNG");
        // A null image means the bytes did not decode. That size is skipped, so the list returned
        // may be shorter than the table, or empty.
        if (image.isNull()) {
            qWarning("The program icon of %lld bytes does not decode; the windows go without it",
                     static_cast<long long>(png.size()));
            continue;
        }
        images.push_back(std::move(image));
    }
    return images;
}

void installApplicationIcon() {
    QIcon icon;
    for (const QImage& image : applicationIconImages()) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

} // namespace orvelle::ui
