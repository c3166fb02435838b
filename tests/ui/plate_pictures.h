#pragma once

#include "catalogue/diagram_plates.h"
#include "ui/diagram_window_design.h"

#include <QByteArrayView>
#include <QImage>
#include <QTest>
#include <QWidget>

// What the drawing board must show, worked out from the plates themselves.
namespace orvelle::test {

inline constexpr QSize kBoardSize(ui::kDiagramBoardWidth, ui::kDiagramBoardHeight);

inline QImage decodePlate(std::span<const unsigned char> bytes) {
    return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                            "JPEG")
        .convertToFormat(QImage::Format_RGB32);
}

// The middle of a plate larger than the board, at the board's size, one image pixel to one pixel.
inline QImage middleOfPlate(int digit) {
    const QImage plate = decodePlate(catalogue::diagramPlate(digit));
    const QPoint corner((plate.width() - kBoardSize.width()) / 2,
                        (plate.height() - kBoardSize.height()) / 2);
    return plate.copy(QRect(corner, kBoardSize));
}

// One data row for each of the nine plates, with its digit in the column "digit".
inline void addPlateRows() {
    QTest::addColumn<int>("digit");
    for (int digit = 1; digit <= 9; ++digit) {
        QTest::addRow("plate %d", digit) << digit;
    }
}

// The widget as drawn, at one device pixel to one logical pixel.
inline QImage drawn(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace orvelle::test
