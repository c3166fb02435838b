// The drawing board on high-density screens: where a logical pixel covers more than one device
// pixel, the board draws the double-size plate in the place of the single one, so the page
// stays sharp. CTest runs this once per scale factor (QT_SCALE_FACTOR 1, 1.5 and 2).

#include "catalogue/diagram_plates_2x.h"
#include "plate_pictures.h"
#include "ui/plate_board.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace orvelle;
using namespace orvelle::ui;
using test::kBoardSize;

namespace {

// The area of the double-size plate that matches the single plate's middle: twice its corner
// and twice the board's size, at two device pixels per logical pixel.
QImage middleOfPlateAt2x(int digit) {
    const QImage single = test::decodePlate(catalogue::diagramPlate(digit));
    const QImage doubled = test::decodePlate(catalogue::diagramPlate2x(digit));
    const QPoint corner((single.width() - kBoardSize.width()) / 2,
                        (single.height() - kBoardSize.height()) / 2);
    return doubled.copy(QRect(corner * 2, kBoardSize * 2));
}

// How far two pictures of the same size are apart, over every colour channel of every pixel.
struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference differenceOf(const QImage& a, const QImage& b) {
    Difference difference;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (const int channel : {std::abs(qRed(rowA[x]) - qRed(rowB[x])),
                                      std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                                      std::abs(qBlue(rowA[x]) - qBlue(rowB[x]))}) {
                difference.largest = std::max(difference.largest, channel);
                sum += channel;
            }
        }
    }
    difference.mean = sum / (3.0 * a.width() * a.height());
    return difference;
}

QImage scaledTo(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PlateBoardDensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsThePlateForItsDensity_data();
    void drawsThePlateForItsDensity();
    void aBoardWithoutADoubleSizePlateScalesTheSingleOne();

private:
    qreal ratio_ = 1;
};

void PlateBoardDensityTest::initTestCase() {
    PlateBoard board;
    board.resize(kBoardSize);
    ratio_ = board.grab().devicePixelRatio();
    // A run meant for one scale factor must not silently test another.
    const qreal asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    QCOMPARE(ratio_, asked);
}

void PlateBoardDensityTest::drawsThePlateForItsDensity_data() {
    test::addPlateRows();
}

void PlateBoardDensityTest::drawsThePlateForItsDensity() {
    QFETCH(int, digit);
    PlateBoard board;
    board.resize(kBoardSize);
    board.setPlate(catalogue::diagramPlate(digit), catalogue::diagramPlate2x(digit));
    const QImage drawn = test::drawn(board);
    const QSize devicePixels = (QSizeF(kBoardSize) * ratio_).toSize();
    QCOMPARE(drawn.size(), devicePixels);

    if (ratio_ == 1) {
        QCOMPARE(drawn, test::middleOfPlate(digit));
    } else if (ratio_ == 2) {
        // One picture pixel to one device pixel: the double-size plate's middle, unscaled.
        QCOMPARE(differenceOf(drawn, middleOfPlateAt2x(digit)).largest, 0);
    } else {
        // Reduced from the double-size plate, not enlarged from the single one: far nearer the
        // one than the other.
        const double fromDouble =
            differenceOf(drawn, scaledTo(middleOfPlateAt2x(digit), devicePixels)).mean;
        const double fromSingle =
            differenceOf(drawn, scaledTo(test::middleOfPlate(digit), devicePixels)).mean;
        // Measured: 1.0 to 1.2 from the double-size plate (the two filters differ a little), 9
        // to 12 from the single one.
        QVERIFY2(fromDouble < 2.0, qPrintable(QString::number(fromDouble)));
        QVERIFY2(fromDouble * 4 < fromSingle,
                 qPrintable(QStringLiteral("%1 against %2").arg(fromDouble).arg(fromSingle)));
    }
}

void PlateBoardDensityTest::aBoardWithoutADoubleSizePlateScalesTheSingleOne() {
    PlateBoard board;
    board.resize(kBoardSize);
    board.setPlate(catalogue::diagramPlate(5));
    const QImage drawn = test::drawn(board);
    const QSize devicePixels = (QSizeF(kBoardSize) * ratio_).toSize();
    QCOMPARE(drawn.size(), devicePixels);
    const double fromSingle =
        differenceOf(drawn, scaledTo(test::middleOfPlate(5), devicePixels)).mean;
    QVERIFY2(fromSingle < 2.0, qPrintable(QString::number(fromSingle)));
}

QTEST_MAIN(PlateBoardDensityTest)
#include "plate_board_density_test.moc"
