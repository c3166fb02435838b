// The real program on a real X server (run under xvfb-run): it starts on its main window, of
// fixed size, whose labels beside the chart can be read in the desktop's colour scheme (CTest
// runs this once more under GNOME's dark style), and ends with exit code 0 when the user closes
// that window. The program is the
// one just built, or the one ORVELLE_PROGRAM names (the package's install test starts
// /usr/bin/orvelle).

#include "text_contrast.h"
#include "ui/main_window_design.h"
#include "x11_window_finder.h"

#include <orvelle_version.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <optional>

using orvelle::test::X11WindowFacts;
using orvelle::test::X11WindowFinder;

namespace {

// The labels drawn straight onto the window or its group box, whose colours must change with a
// dark scheme: the outer pairs' letters and captions, the colour-and-shape table and "西 方".
constexpr std::string_view kLabelsOnTheWindow[] = {
    "透明标签18", "透明标签17", "透明标签19", "透明标签20", "透明标签29", "透明标签30",
    "透明标签22", "透明标签23", "透明标签24", "透明标签28", "透明标签13"};

// A label's rectangle in the window, from the main window's design.
QRect placeOf(std::string_view name) {
    using namespace orvelle::ui;
    const auto rowNamed = [](std::string_view wanted) -> const ControlRow& {
        for (const ControlRow& row : kMainWindowControls) {
            if (row.name == wanted) {
                return row;
            }
        }
        qFatal("no control %.*s", static_cast<int>(wanted.size()), wanted.data());
    };
    const ControlRow& row = rowNamed(name);
    QRect place(row.x, row.y, row.width, row.height);
    if (!row.parent.empty()) {
        const ControlRow& container = rowNamed(row.parent);
        place.translate(container.x, container.y);
    }
    return place;
}

QImage toImage(const orvelle::test::X11Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            image.setPixel(x, y,
                           0xff000000U |
                               picture.pixels[static_cast<std::size_t>(y) *
                                                  static_cast<std::size_t>(picture.width) +
                                              static_cast<std::size_t>(x)]);
        }
    }
    return image;
}

// The labels' contrast, the weakest first; empty until the window has painted them.
QStringList contrastOfLabels(const QImage& window) {
    QStringList tooFaint;
    for (const std::string_view name : kLabelsOnTheWindow) {
        const auto measured = orvelle::test::measureTextContrast(window, placeOf(name));
        if (measured.ratio < 4.5) {
            tooFaint << QStringLiteral("%1 at %2 : 1")
                            .arg(
                                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
                            .arg(measured.ratio, 0, 'f', 2);
        }
    }
    return tooFaint;
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void closingTheMainWindowEndsTheProgramWithCodeZero();
};

void EndToEndTest::closingTheMainWindowEndsTheProgramWithCodeZero() {
    const X11WindowFinder x11;
    QVERIFY2(x11.connected(), "needs an X server: run under xvfb-run -a");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString executable =
        qEnvironmentVariable("ORVELLE_PROGRAM", QStringLiteral(ORVELLE_EXECUTABLE));
    qInfo("Starting %s", qUtf8Printable(executable));
    program.start(executable, {});
    QVERIFY(program.waitForStarted());

    std::optional<X11WindowFacts> window;
    QElapsedTimer waited;
    waited.start();
    while (!window && waited.elapsed() < 30000 && program.state() == QProcess::Running) {
        QTest::qWait(50);
        window = x11.findMapped("Orvellev" ORVELLE_VERSION_MAJOR_MINOR "     ");
    }
    QVERIFY2(window, "the main window did not appear");

    QCOMPARE(window->width, 560);
    QCOMPARE(window->height, 440);
    // A fixed size: the window manager is asked not to let the user resize it.
    QCOMPARE(window->minWidth, 560);
    QCOMPARE(window->maxWidth, 560);
    QCOMPARE(window->minHeight, 440);
    QCOMPARE(window->maxHeight, 440);

    // Every label named above stands out from what lies behind it; the window may take a moment
    // to paint after it is mapped. Under a dark GTK style the window itself must be dark, or
    // this run would test nothing new.
    QImage picture;
    QStringList tooFaint;
    waited.restart();
    do {
        QTest::qWait(100);
        picture = toImage(x11.capture(window->id));
        tooFaint = contrastOfLabels(picture);
    } while (!tooFaint.isEmpty() && waited.elapsed() < 10000);
    QVERIFY2(tooFaint.isEmpty(), qUtf8Printable(tooFaint.join(QStringLiteral(", "))));
    if (qEnvironmentVariable("GTK_THEME").endsWith(QStringLiteral(":dark"))) {
        const QColor ground = picture.pixelColor(placeOf("透明标签29").topLeft());
        QVERIFY2(ground.lightness() < 96, qPrintable(ground.name()));
    }

    QVERIFY(x11.sendDeleteWindow(window->id));
    const bool finished = program.waitForFinished(30000);
    if (!finished) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(finished, "the program did not end when its window was closed");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
