// The windows on the screens a desktop offers: two screens (two_screens.json, Qt's offscreen
// platform), a wide one of one device pixel per logical pixel on the left (the primary screen)
// and a dense one of two on the right. Each window opens in the middle of its screen; a reference
// message's list lines fill a readable width; a plate is drawn again, sharp, when its window moves
// to the dense screen.

#include "catalogue/diagram_plates.h"
#include "catalogue/diagram_plates_2x.h"
#include "catalogue/reference_texts.h"
#include "plate_pictures.h"
#include "ui/analysis_window.h"
#include "ui/diagram_window.h"
#include "ui/diagram_window_design.h"
#include "ui/main_window.h"
#include "ui/message_dialog.h"
#include "ui/plate_board.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace orvelle;
using namespace orvelle::ui;

namespace {

// Where a one-line list breaks: at most 500 pixels, and never wider than half the screen.
constexpr int kListWidth = 500;

QScreen* screenNamed(const QString& name) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::ranges::find(screens, name, &QScreen::name);
    return found == screens.end() ? nullptr : *found;
}

// The area of the double-size plate that matches the single plate's middle.
QImage middleOfPlateAt2x(int digit) {
    const QImage single = test::decodePlate(catalogue::diagramPlate(digit));
    const QImage doubled = test::decodePlate(catalogue::diagramPlate2x(digit));
    const QPoint corner((single.width() - test::kBoardSize.width()) / 2,
                        (single.height() - test::kBoardSize.height()) / 2);
    return doubled.copy(QRect(corner * 2, test::kBoardSize * 2));
}

} // namespace

Q_DECLARE_METATYPE(catalogue::ReferenceKey)

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsOpenInTheMiddleOfTheScreen();
    void listsFillAReadableWidth_data();
    void listsFillAReadableWidth();
    void aPlateIsDrawnAgainOnADenserScreen();
};

void ScreensTest::initTestCase() {
    // A run without the two screens would test nothing of this.
    QVERIFY2(screenNamed(QStringLiteral("left")) && screenNamed(QStringLiteral("right")),
             "start with QT_QPA_PLATFORM=offscreen:configfile=two_screens.json");
    QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("left"));
    QCOMPARE(screenNamed(QStringLiteral("right"))->devicePixelRatio(), 2.0);
}

void ScreensTest::windowsOpenInTheMiddleOfTheScreen() {
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    const auto check = [&](QWidget& window, const char* what) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Half a pixel either way where a side has an odd length.
        const QPoint offset = window.geometry().center() - middle;
        QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(QLatin1String(what))
                                .arg(window.x())
                                .arg(window.y())
                                .arg(window.width())
                                .arg(window.height())));
    };
    MainWindow main;
    check(main, "main window");
    AnalysisWindow analysis;
    check(analysis, "analysis window");
    DiagramWindow diagram;
    check(diagram, "diagram window");
}

void ScreensTest::listsFillAReadableWidth_data() {
    QTest::addColumn<catalogue::ReferenceKey>("key");
    using enum catalogue::ReferenceKey;
    for (const auto key :
         {MetalIndustries, WoodIndustries, WaterIndustries, FireIndustries, EarthIndustries}) {
        QTest::addRow("%s", qPrintable(toQString(catalogue::referenceEntry(key).title))) << key;
    }
}

void ScreensTest::listsFillAReadableWidth() {
    QFETCH(catalogue::ReferenceKey, key);
    const catalogue::ReferenceEntry& entry = catalogue::referenceEntry(key);
    const MessageDialog dialog(toDisplayText(entry.body), toQString(entry.title));
    QCOMPARE(dialog.screen()->name(), QStringLiteral("left"));
    const auto* label = dialog.findChild<const QLabel*>(QLatin1String(MessageDialog::kTextName));
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 1, "the list is wider than a readable line");
    // Each line holds as many items as fit the width: the next line's first item would not.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString nextItem =
            lines[i + 1].section(QStringLiteral("//"), 0, 0) + QStringLiteral("//");
        QVERIFY2(metrics.horizontalAdvance(line) <= kListWidth, qPrintable(line));
        QVERIFY2(metrics.horizontalAdvance(line + nextItem) > kListWidth,
                 qPrintable(line + QStringLiteral(" | ") + nextItem));
    }
}

void ScreensTest::aPlateIsDrawnAgainOnADenserScreen() {
    const int digit = 3;
    DiagramWindow window;
    window.showPlate(digit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto& board = requireControl<PlateBoard>(window, kDiagramBoard);
    QCOMPARE(test::drawn(board), test::middleOfPlate(digit));

    // Dragged onto the dense screen, the board draws the double-size plate, one picture pixel to
    // one device pixel, in the same place.
    QScreen* dense = screenNamed(QStringLiteral("right"));
    window.move(dense->availableGeometry().center() - window.rect().center());
    QTRY_COMPARE(window.screen(), dense);
    QCOMPARE(board.devicePixelRatio(), 2.0);
    QImage drawn = test::drawn(board);
    drawn.setDevicePixelRatio(1);
    QCOMPARE(drawn, middleOfPlateAt2x(digit));

    // And back: the single plate again.
    window.move(QGuiApplication::primaryScreen()->availableGeometry().center() -
                window.rect().center());
    QTRY_COMPARE(window.screen(), QGuiApplication::primaryScreen());
    QCOMPARE(test::drawn(board), test::middleOfPlate(digit));
}

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
