#include "ui/plate_board.h"

#include <QByteArrayView>
#include <QImage>
#include <QPainter>

namespace orvelle::ui {

PlateBoard::PlateBoard(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void PlateBoard::setPlate(std::span<const unsigned char> jpegBytes) {
    const QImage image = QImage::fromData(
        QByteArrayView(jpegBytes.data(), static_cast<qsizetype>(jpegBytes.size())), "JPEG");
    picture_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    update();
}

void PlateBoard::paintEvent(QPaintEvent* /*event*/) {
    if (picture_.isNull()) {
        return;
    }
    // A picture larger than the board gets a negative offset, so its middle is what shows. Where
    // the margins cannot be equal, the odd pixel goes to the right and the bottom, both for a
    // picture smaller than the board and for one larger.
    const QSize size = picture_.deviceIndependentSize().toSize();
    const QPoint corner((width() - size.width()) / 2, (height() - size.height()) / 2);
    QPainter painter(this);
    // At one device pixel per logical pixel nothing is scaled. On a high-density screen the
    // plate is enlarged with the window; filtering keeps its strokes even at fractional scales.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(corner, picture_);
}

} // namespace orvelle::ui
