// The real program on a real X server (run under xvfb-run): it starts on its main window, of
// fixed size, and ends with exit code 0 when the user closes that window. The program is the
// one just built, or the one ORVELLE_PROGRAM names (the package's install test starts
// /usr/bin/orvelle).

#include "x11_window_finder.h"

#include <orvelle_version.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <optional>

using orvelle::test::X11WindowFacts;
using orvelle::test::X11WindowFinder;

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
