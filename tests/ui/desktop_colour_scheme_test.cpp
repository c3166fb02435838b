// The windows under a dark desktop scheme: every text stands at 4.5 : 1 or more against the
// pixels behind it, measured from pictures of the windows; and a return to a light scheme
// brings back the light design pixel for pixel.

#include "catalogue/reference_texts.h"
#include "dark_palette.h"
#include "engine/field_names.h"
#include "text_contrast.h"
#include "ui/analysis_window.h"
#include "ui/diagram_window.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/message_dialog.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace orvelle;
using namespace orvelle::ui;

namespace {

// What the program shows: its three windows, the main window with a computed chart, and the
// message dialog with a one-line list and with a table.
enum class Shown { Main, MainWithChart, Analysis, Diagram, MessageList, MessageTable };

std::unique_ptr<QWidget> open(Shown shown) {
    using catalogue::ReferenceKey;
    const auto message = [](ReferenceKey key) {
        const auto& entry = catalogue::referenceEntry(key);
        return std::make_unique<MessageDialog>(toDisplayText(entry.body), toQString(entry.title));
    };
    switch (shown) {
    case Shown::Main:
        return std::make_unique<MainWindow>();
    case Shown::MainWithChart: {
        auto window = std::make_unique<MainWindow>();
        requireControl<QLineEdit>(*window, engine::field::kBirthday)
            .setText(QStringLiteral("19851023"));
        requireControl<QPushButton>(*window, kCalculateButton).click();
        return window;
    }
    case Shown::Analysis:
        return std::make_unique<AnalysisWindow>();
    case Shown::Diagram:
        return std::make_unique<DiagramWindow>();
    case Shown::MessageList:
        return message(ReferenceKey::MetalIndustries);
    case Shown::MessageTable:
        return message(ReferenceKey::MotherGenes);
    }
    return nullptr;
}

void addShownRows() {
    QTest::addColumn<Shown>("shown");
    QTest::newRow("main window") << Shown::Main;
    QTest::newRow("main window with a chart") << Shown::MainWithChart;
    QTest::newRow("analysis window") << Shown::Analysis;
    QTest::newRow("diagram window") << Shown::Diagram;
    QTest::newRow("message with a list") << Shown::MessageList;
    QTest::newRow("message with a table") << Shown::MessageTable;
}

// A window as drawn, one pixel to one logical pixel.
QImage picture(QWidget& window) {
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct TextArea {
    QString name;
    QRect area; // in the window's coordinates
};

// Where each text of the window is drawn: labels whole, edit boxes and buttons inside their
// frames, the group box's caption where it breaks the frame.
QList<TextArea> textAreas(const QWidget& window) {
    constexpr int kEditFrame = 3;
    constexpr int kButtonFrame = 4;
    constexpr int kCaptionIndent = 8;
    QList<TextArea> areas;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QRect area;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            area = label->rect();
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            text = edit->text();
            area = edit->rect().adjusted(kEditFrame, kEditFrame, -kEditFrame, -kEditFrame);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
            text = box->toPlainText();
            area = box->viewport()->geometry();
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            text = button->text();
            area =
                button->rect().adjusted(kButtonFrame, kButtonFrame, -kButtonFrame, -kButtonFrame);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            text = group->title();
            const QFontMetrics metrics(group->font());
            area = QRect(kCaptionIndent, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        }
        if (text.isEmpty() || !control->isVisibleTo(&window)) {
            continue;
        }
        const QString name =
            control->objectName().isEmpty() ? text.left(12).simplified() : control->objectName();
        areas.push_back({name, QRect(control->mapTo(&window, area.topLeft()), area.size())});
    }
    return areas;
}

QString describe(QRgb colour) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

} // namespace

class ColourSchemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextStandsOutUnderADarkScheme_data();
    void everyTextStandsOutUnderADarkScheme();
    void aLightSchemeBringsBackTheLightDesign_data();
    void aLightSchemeBringsBackTheLightDesign();

private:
    QPalette light_;
};

void ColourSchemeTest::initTestCase() {
    // A steady caret, so that two pictures of one window never differ by a blink.
    QApplication::setCursorFlashTime(0);
    light_ = QApplication::palette();
    QVERIFY2(light_.color(QPalette::Window).lightness() >
                 light_.color(QPalette::WindowText).lightness(),
             "the test starts from a light scheme");
}

void ColourSchemeTest::cleanup() {
    QApplication::setPalette(light_);
}

void ColourSchemeTest::everyTextStandsOutUnderADarkScheme_data() {
    addShownRows();
}

void ColourSchemeTest::everyTextStandsOutUnderADarkScheme() {
    QFETCH(Shown, shown);
    QApplication::setPalette(test::adwaitaDark());
    const auto window = open(shown);
    const QImage drawn = picture(*window);

    const QList<TextArea> areas = textAreas(*window);
    QVERIFY(!areas.isEmpty());
    QStringList tooFaint;
    for (const TextArea& text : areas) {
        const test::TextContrast measured = test::measureTextContrast(drawn, text.area);
        const QString line =
            QStringLiteral("%1: %2 on %3, %4 : 1")
                .arg(text.name, describe(measured.ink), describe(measured.background))
                .arg(measured.ratio, 0, 'f', 2);
        qInfo("%s", qUtf8Printable(line));
        if (measured.ratio < 4.5) {
            tooFaint << line;
        }
    }
    QVERIFY2(tooFaint.isEmpty(), qUtf8Printable(tooFaint.join(QStringLiteral("; "))));
}

void ColourSchemeTest::aLightSchemeBringsBackTheLightDesign_data() {
    addShownRows();
}

void ColourSchemeTest::aLightSchemeBringsBackTheLightDesign() {
    QFETCH(Shown, shown);
    const auto builtLight = open(shown);
    builtLight->show();
    const QImage light = picture(*builtLight);

    // Switched to dark and back while open.
    QApplication::setPalette(test::adwaitaDark());
    const QImage dark = picture(*builtLight);
    QVERIFY(dark != light);
    QApplication::setPalette(light_);
    QCOMPARE(picture(*builtLight), light);

    // Built under the dark scheme, then switched to light.
    QApplication::setPalette(test::adwaitaDark());
    const auto builtDark = open(shown);
    builtDark->show();
    QCOMPARE(picture(*builtDark), dark);
    QApplication::setPalette(light_);
    QCOMPARE(picture(*builtDark), light);
}

QTEST_MAIN(ColourSchemeTest)
#include "desktop_colour_scheme_test.moc"
