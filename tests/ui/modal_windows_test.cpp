// The analysis and model-diagram windows as the main window opens them: modal, on their first
// content, each button showing its own content, destroyed on closing, fresh on reopening.

#include "catalogue/analysis_texts.h"
#include "engine/field_names.h"
#include "modal_watcher.h"
#include "plate_pictures.h"
#include "ui/analysis_window.h"
#include "ui/analysis_window_design.h"
#include "ui/diagram_window.h"
#include "ui/diagram_window_design.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/plate_board.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace orvelle;
using namespace orvelle::ui;

namespace {

// Converts the catalogue text from UTF-8 and turns CRLF into '\n', the form QPlainTextEdit gives
// back from toPlainText.
QString analysisShown(int number) {
    const std::string_view text = catalogue::analysisText(number);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Digits run 1 to 9 and pick kPickerButtonNames by digit minus one, so digit 1 takes index 0.
QPushButton* pickerButton(QWidget& window, int digit) {
    return &requireControl<QPushButton>(window,
                                        kPickerButtonNames[static_cast<std::size_t>(digit - 1)]);
}

} // namespace

// A new main window per case, created in init and destroyed in cleanup, so each case starts with
// an empty chart and a birthday already set.
class ModalWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void analysisWindow();
    void diagramWindow();

private:
    // Clicks a control of the main window as the mouse would, through the window system, which
    // holds clicks back from a window that a modal window blocks.
    void clickOnScreen(std::string_view name) const;
    // A probe click on calculate through the window system. The day field fills only if the click
    // reached the button, so after it returns true once, the chart stays filled.
    bool mainWindowTookTheClick() const;
    template <typename Window>
    bool open(std::string_view buttonName, const std::function<void(Window&)>& inspect,
              QPointer<Window>* opened = nullptr);

    // Owned here, so cleanup's reset destroys the window before the next case builds its own.
    std::unique_ptr<MainWindow> mainWindow_;
};

void ModalWindowsTest::init() {
    mainWindow_ = std::make_unique<MainWindow>();
    mainWindow_->show();
    // Waits until the window is active, so clicks sent through its window handle are delivered to
    // it.
    QVERIFY(QTest::qWaitForWindowActive(mainWindow_.get()));
    // A click on the calculate button that got through would fill the chart.
    requireControl<QLineEdit>(*mainWindow_, engine::field::kBirthday)
        .setText(QStringLiteral("19851023"));
}

void ModalWindowsTest::cleanup() {
    mainWindow_.reset();
}

void ModalWindowsTest::clickOnScreen(std::string_view name) const {
    const auto& control = requireControl<QWidget>(*mainWindow_, name);
    // The handle click takes a position in the main window's coordinates, so the control's centre
    // is mapped into them.
    const QPoint position = control.mapTo(mainWindow_.get(), control.rect().center());
    QTest::mouseClick(mainWindow_->windowHandle(), Qt::LeftButton, Qt::NoModifier, position);
}

bool ModalWindowsTest::mainWindowTookTheClick() const {
    clickOnScreen(kCalculateButton);
    // The day field is empty until a calculation fills it.
    return !requireControl<QLineEdit>(*mainWindow_, engine::field::kDay).text().isEmpty();
}

// Clicks the named button on screen and, while the window is open, checks its type, that it is
// exposed, application-modal and parentless, then runs inspect. The window can be stored in a
// QPointer so the caller can check it was destroyed after closing.
template <typename Window>
bool ModalWindowsTest::open(std::string_view buttonName,
                            const std::function<void(Window&)>& inspect, QPointer<Window>* opened) {
    return test::whileModalOpen([&] { clickOnScreen(buttonName); },
                                [&](QWidget& modal) {
                                    auto* window = qobject_cast<Window*>(&modal);
                                    // A failing check returns only from this lambda;
                                    // whileModalOpen still closes the window.
                                    QVERIFY(window);
                                    if (opened) {
                                        *opened = window;
                                    }
                                    QVERIFY(QTest::qWaitForWindowExposed(window));
                                    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
                                    QVERIFY(!window->parentWidget());
                                    inspect(*window);
                                });
}

void ModalWindowsTest::analysisWindow() {
    QPointer<AnalysisWindow> first;
    const bool opened = open<AnalysisWindow>(
        kAnalysisButton,
        [&](AnalysisWindow& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("本元数命格分析"));
            auto* box = &requireControl<QPlainTextEdit>(window, kAnalysisTextBox);
            QCOMPARE(box->toPlainText(), analysisShown(1));
            QCOMPARE(box->verticalScrollBar()->value(), 0);
            QVERIFY2(box->verticalScrollBar()->maximum() > 0, "the text should need scrolling");

            // While the analysis window is up, the click on calculate must be held back and the
            // day field stay empty.
            QVERIFY(!mainWindowTookTheClick());

            // Each button replaces the whole text, typing included, and shows it from the top.
            for (int number = 1; number <= 9; ++number) {
                // Typing and scrolling to the bottom first make the box differ from the target,
                // even for number 1, which is already shown. The checks after the click then prove
                // the button replaced the text and reset the scroll and cursor.
                QTest::keyClicks(box, QStringLiteral("typed"));
                QVERIFY(box->toPlainText() != analysisShown(number));
                box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
                QVERIFY(box->verticalScrollBar()->value() > 0);
                QTest::mouseClick(pickerButton(window, number), Qt::LeftButton);
                QCOMPARE(box->toPlainText(), analysisShown(number));
                QCOMPARE(box->verticalScrollBar()->value(), 0);
                QCOMPARE(box->textCursor().position(), 0);
            }
        },
        &first);
    QVERIFY(opened);
    // A QPointer becomes null only once the window object is gone, so a window merely hidden by
    // closing would fail here.
    QVERIFY2(first.isNull(), "the closed window should have been destroyed");
    // With the window gone, the same probe click must now reach calculate and fill the chart.
    QVERIFY(mainWindowTookTheClick());

    // The last time it showed the text for 9; a new opening starts on 1 again.
    QVERIFY(open<AnalysisWindow>(kAnalysisButton, [](AnalysisWindow& window) {
        QCOMPARE(requireControl<QPlainTextEdit>(window, kAnalysisTextBox).toPlainText(),
                 analysisShown(1));
    }));
}

void ModalWindowsTest::diagramWindow() {
    QPointer<DiagramWindow> first;
    const bool opened = open<DiagramWindow>(
        kDiagramButton,
        [&](DiagramWindow& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral("模型图示组合"));
            auto* board = &requireControl<PlateBoard>(window, kDiagramBoard);
            // The board opens on plate 1.
            QCOMPARE(test::drawn(*board), test::middleOfPlate(1));

            QVERIFY(!mainWindowTookTheClick());

            // Each digit is clicked in turn without reopening, so each drawing follows straight
            // from the one before.
            for (int digit = 1; digit <= 9; ++digit) {
                QTest::mouseClick(pickerButton(window, digit), Qt::LeftButton);
                QVERIFY2(test::drawn(*board) == test::middleOfPlate(digit),
                         qPrintable(QStringLiteral("plate %1").arg(digit)));
            }
        },
        &first);
    QVERIFY(opened);
    QVERIFY2(first.isNull(), "the closed window should have been destroyed");
    QVERIFY(mainWindowTookTheClick());

    // Although the last drawing was plate 9, a fresh opening starts on plate 1 again.
    QVERIFY(open<DiagramWindow>(kDiagramButton, [](DiagramWindow& window) {
        QCOMPARE(test::drawn(requireControl<PlateBoard>(window, kDiagramBoard)),
                 test::middleOfPlate(1));
    }));
}

QTEST_MAIN(ModalWindowsTest)
#include "modal_windows_test.moc"
