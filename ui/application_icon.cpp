#include "ui/application_icon.h"

#include "ui/orvelle_icon_data.h"

#include <QApplication>
#include <QByteArrayView>
#include <QIcon>
#include <QPixmap>

#include <array>
#include <span>

namespace orvelle::ui {
namespace {

constexpr std::array<std::span<const unsigned char>, 7> kIconPngs = {
    kOrvelleIcon16Data, kOrvelleIcon24Data,  kOrvelleIcon32Data,  kOrvelleIcon48Data,
    kOrvelleIcon64Data, kOrvelleIcon128Data, kOrvelleIcon256Data,
};

} // namespace

std::vector<QImage> applicationIconImages() {
    std::vector<QImage> images;
    for (const std::span<const unsigned char> png : kIconPngs) {
        // PNG is read by Qt's own code, not by an image format plugin.
        QImage image =
            QImage::fromData(QByteArrayView(png.data(), static_cast<qsizetype>(png.size())), "PNG");
        if (image.isNull()) {
            qFatal("The program icon of %lld bytes does not decode",
                   static_cast<long long>(png.size()));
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
