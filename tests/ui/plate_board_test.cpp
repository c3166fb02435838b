// The drawing board: a picture at its own pixel size, centred, cut at the board's edges, never
// scaled; a new picture replaces the old one on screen.

#include "plate_pictures.h"
#include "ui/plate_board.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <vector>

using namespace orvelle;
using namespace orvelle::ui;
using test::kBoardSize;

namespace {

// Views the array's bytes as the span that setPlate and decodePlate take; the span borrows the
// array's storage, so the array must outlive it.
std::span<const unsigned char> asBytes(const QByteArray& data) {
    return {reinterpret_cast<const unsigned char*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

// A JPEG of the given size with large flat blocks of colour, so it survives compression well
// enough to tell its edges apart.
QByteArray makeJpeg(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(), size / 2), QColor(30, 30, 200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Quality 100 keeps compression error small, though exact comparisons later rely on decoding
    // these same bytes, not on a lossless encoder.
    writer.setQuality(100);
    writer.setProgressiveScanWrite(true);
    // A failed write ends the whole run, since the row would otherwise compare against an empty
    // picture.
    if (!writer.write(image)) {
        qFatal("cannot write a JPEG: %s", qPrintable(writer.errorString()));
    }
    return bytes;
}

// The board as it looks with no picture, in the RGB32 format that test::drawn returns, so QCOMPARE
// can compare pixels directly.
QImage whiteBoard() {
    QImage board(kBoardSize, QImage::Format_RGB32);
    board.fill(Qt::white);
    return board;
}

} // namespace

class PlateBoardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void showsTheMiddleOfEachPlateUnscaled_data();
    void showsTheMiddleOfEachPlateUnscaled();
    void centresASmallerPictureOnWhite_data();
    void centresASmallerPictureOnWhite();
    void aNewPictureReplacesTheOldOnScreen();
    void bytesThatDoNotDecodeLeaveTheBoardBlank();

private:
    std::unique_ptr<PlateBoard> board_;
};

// Runs before each test function, so each one starts with a fresh board and no plate; pixel-exact
// comparisons need one device pixel per logical pixel.
void PlateBoardTest::init() {
    board_ = std::make_unique<PlateBoard>();
    board_->resize(kBoardSize);
    QVERIFY2(qFuzzyCompare(board_->grab().devicePixelRatio(), 1.0),
             "pixel comparisons need a scale factor of 1 (QT_SCALE_FACTOR unset)");
}

void PlateBoardTest::showsTheMiddleOfEachPlateUnscaled_data() {
    test::addPlateRows();
}

void PlateBoardTest::showsTheMiddleOfEachPlateUnscaled() {
    QFETCH(int, digit);
    board_->setPlate(catalogue::diagramPlate(digit));
    QCOMPARE(test::drawn(*board_), test::middleOfPlate(digit));
}

void PlateBoardTest::centresASmallerPictureOnWhite_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("corner");
    // Worked: (600 - 101) / 2 = 249.5 and (424 - 51) / 2 = 186.5, and the corner is 249, 186, so
    // the spare pixel falls right and below; all rows assume a 600 by 424 board.
    QTest::newRow("the odd pixel of margin goes right and down")
        << QSize(101, 51) << QPoint(249, 186);
    QTest::newRow("as wide as the board") << QSize(600, 100) << QPoint(0, 162);
    QTest::newRow("one pixel") << QSize(1, 1) << QPoint(299, 211);
}

void PlateBoardTest::centresASmallerPictureOnWhite() {
    QFETCH(QSize, size);
    QFETCH(QPoint, corner);
    const QByteArray jpeg = makeJpeg(size);
    board_->setPlate(asBytes(jpeg));

    QImage expected = whiteBoard();
    QPainter painter(&expected);
    // Decoding the bytes the board was given cancels JPEG loss, so the comparison can be exact.
    painter.drawImage(corner, test::decodePlate(asBytes(jpeg)));
    painter.end();
    QCOMPARE(test::drawn(*board_), expected);
}

void PlateBoardTest::aNewPictureReplacesTheOldOnScreen() {
    board_->show();
    QVERIFY(QTest::qWaitForWindowExposed(board_.get()));
    // processEvents lets the board repaint after setPlate; grabbing the window from the screen
    // then shows what is really displayed, not a fresh redraw of the widget.
    const auto onScreen = [this] {
        QCoreApplication::processEvents();
        return board_->screen()
            ->grabWindow(board_->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    board_->setPlate(catalogue::diagramPlate(1));
    QCOMPARE(onScreen(), test::middleOfPlate(1));
    board_->setPlate(catalogue::diagramPlate(2));
    QCOMPARE(onScreen(), test::middleOfPlate(2));
    // An empty span clears the board back to white.
    board_->setPlate({});
    QCOMPARE(onScreen(), whiteBoard());
}

void PlateBoardTest::bytesThatDoNotDecodeLeaveTheBoardBlank() {
    board_->setPlate(catalogue::diagramPlate(3));
    // A PNG is not a JPEG, and a JPEG cut short has no picture.
    QImage png(10, 10, QImage::Format_RGB32);
    png.fill(Qt::black);
    QByteArray pngBytes;
    QBuffer buffer(&pngBytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(png.save(&buffer, "PNG"));
    const std::span<const unsigned char> plate = catalogue::diagramPlate(3);

    for (const std::span<const unsigned char> bytes : {asBytes(pngBytes), plate.first(2)}) {
        // A good plate is set first, so a white result shows the bad bytes replaced it rather than
        // the board never holding a picture; plate.first(2) keeps only the first two bytes.
        board_->setPlate(catalogue::diagramPlate(3));
        board_->setPlate(bytes);
        QCOMPARE(test::drawn(*board_), whiteBoard());
    }
}

QTEST_MAIN(PlateBoardTest)
#include "plate_board_test.moc"
