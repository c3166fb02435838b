#include "ui/plate_board.h"

#include <QByteArrayView>
#include <QImage>
#include <QPainter>

namespace orvelle::ui {
namespace {

QPixmap decodeJpeg(std::span<const unsigned char> bytes, qreal devicePixelRatio) {
    const QImage image = QImage::fromData(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), "JPEG");
    if (image.isNull()) {
        return {};
    }
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

} // namespace

PlateBoard::PlateBoard(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void PlateBoard::setPlate(std::span<const unsigned char> jpegBytes,
                          std::span<const unsigned char> jpegBytesAt2x) {
    bytes_ = jpegBytes;
    bytesAt2x_ = jpegBytesAt2x;
    picture_ = QPixmap();
    decoded_ = false;
    update();
}

const QPixmap& PlateBoard::pictureFor(qreal devicePixelRatio) {
    const bool at2x = devicePixelRatio > 1 && !bytesAt2x_.empty();
    if (!decoded_ || at2x != pictureIsAt2x_) {
        picture_ = at2x ? decodeJpeg(bytesAt2x_, 2) : decodeJpeg(bytes_, 1);
        pictureIsAt2x_ = at2x;
        decoded_ = true;
    }
    return picture_;
}

void PlateBoard::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPixmap& picture = pictureFor(painter.device()->devicePixelRatioF());
    if (picture.isNull()) {
        return;
    }
    // A picture larger than the board gets a negative offset, so its middle is what shows. Where
    // the margins cannot be equal, the odd pixel goes to the right and the bottom, both for a
    // picture smaller than the board and for one larger. The place is worked out in logical
    // pixels, so the double-size picture shows exactly the area the single one shows.
    const QSize size = picture.deviceIndependentSize().toSize();
    const QPoint corner((width() - size.width()) / 2, (height() - size.height()) / 2);
    // At a whole number of device pixels per picture pixel nothing is scaled. At fractional
    // scales the double-size picture is reduced, and filtering keeps its strokes even.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(corner, picture);
}

} // namespace orvelle::ui
