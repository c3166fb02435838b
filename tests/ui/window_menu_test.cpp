// The main window's one context menu: opened by a right click anywhere, by the Menu key and by
// Shift+F10 from any control; its groups in order; its shortcuts from every control; the chart
// actions off until a chart is shown; F1 in every window.

#include "engine/chart_fields.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/worked_chart.h"
#include "ui/about_dialog.h"
#include "ui/analysis_window.h"
#include "ui/diagram_window.h"
#include "ui/help_window.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <orvelle_version.h>

#include <functional>
#include <vector>

using namespace orvelle;

namespace {

// The entries of the window's menu, a line between groups.
const QStringList kEntries = {QStringLiteral("复制命盘"),
                              QStringLiteral("导出报告…"),
                              QStringLiteral("打印…"),
                              QStringLiteral("-"),
                              QStringLiteral("保存到人物簿…"),
                              QStringLiteral("人物簿…"),
                              QStringLiteral("导入…"),
                              QStringLiteral("导出…"),
                              QStringLiteral("-"),
                              QStringLiteral("如何看命盘"),
                              QStringLiteral("-"),
                              QStringLiteral("简体/繁體"),
                              QStringLiteral("-"),
                              QStringLiteral("关于 Orvelle"),
                              QStringLiteral("关于 Qt")};

QStringList entriesOf(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return entries;
}

// Runs `trigger` and returns the entries of the menu it popped up, empty when none came up. The
// menu is looked for from inside its own event loop, however long the trigger takes to open it.
QStringList menuOpenedBy(const std::function<void()>& trigger) {
    QStringList entries;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&entries, &poll] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll.stop();
            entries = entriesOf(*menu);
            menu->close();
        }
    });
    poll.start();
    trigger();
    QApplication::processEvents();
    return entries;
}

void rightClick(QWidget& widget) {
    const QPoint on(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, on, widget.mapToGlobal(on));
    QApplication::sendEvent(&widget, &event);
}

// What the platform sends for the Menu key: a keyboard context-menu event to the focus.
void menuKey() {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    const QPoint at = focus->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
}

} // namespace

class WindowMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init() { main_.open(); }
    void cleanup() { main_.close(); }

    void rightClickAnywhereOpensTheMenu();
    void menuKeyAndShiftF10OpenItFromAnyControl();
    void editBoxesKeepTheirEditMenuAbove();
    void chartActionsWaitForAChart();
    void shortcutsWorkFromEditBoxes();
    void helpKeyWorksInEveryWindow();
    void helpPageExplainsEveryLetter();
    void aboutBoxNamesVersionAndLicences();

private:
    // Offscreen there is no window manager to give the window back its activation once a menu
    // or dialog has closed.
    void reactivate() {
        main_.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main_.window()));
    }

    test::MainWindowFixture main_;
};

void WindowMenuTest::rightClickAnywhereOpensTheMenu() {
    // The window itself, a button, a label, the chart's box and a disabled field.
    QWidget& window = main_.window();
    for (QWidget* target :
         {&window, static_cast<QWidget*>(main_.button(ui::kCalculateButton)),
          static_cast<QWidget*>(window.findChild<QLabel*>(QStringLiteral("透明标签26"))),
          static_cast<QWidget*>(main_.chartBox()),
          static_cast<QWidget*>(main_.field(engine::field::kDaySum))}) {
        QVERIFY(target != nullptr);
        QCOMPARE(menuOpenedBy([target] { rightClick(*target); }), kEntries);
    }
}

void WindowMenuTest::menuKeyAndShiftF10OpenItFromAnyControl() {
    QPushButton* button = main_.button(ui::kCalculateButton);
    button->setFocus();
    // The Menu key comes from the platform as a keyboard context-menu event for the control with
    // the focus (the AT-SPI test presses the real key on an X server).
    QCOMPARE(menuOpenedBy([] { menuKey(); }), kEntries);
    reactivate();
    button->setFocus();
    // Shift+F10 through the window system, as a keyboard delivers it.
    QWindow* handle = main_.window().windowHandle();
    QCOMPARE(menuOpenedBy([handle] { QTest::keyClick(handle, Qt::Key_F10, Qt::ShiftModifier); }),
             kEntries);
}

void WindowMenuTest::editBoxesKeepTheirEditMenuAbove() {
    for (QLineEdit* edit : {main_.birthday(), main_.field(engine::field::kRootNumber)}) {
        QWindow* handle = main_.window().windowHandle();
        for (const auto& open : std::initializer_list<std::function<void()>>{
                 [edit] { rightClick(*edit); }, [] { menuKey(); },
                 [handle] { QTest::keyClick(handle, Qt::Key_F10, Qt::ShiftModifier); }}) {
            reactivate();
            edit->setFocus();
            const QStringList entries = menuOpenedBy(open);
            // The edit menu first (its own entries, then a line), the window's groups below.
            QVERIFY2(entries.size() > kEntries.size() + 1,
                     qPrintable(edit->objectName() + u':' + entries.join(u'|')));
            QCOMPARE(entries.sliced(entries.size() - kEntries.size()), kEntries);
            QCOMPARE(entries.at(entries.size() - kEntries.size() - 1), QStringLiteral("-"));
        }
    }
}

void WindowMenuTest::chartActionsWaitForAChart() {
    const auto enabledOf = [this](const QString& text) {
        for (const QAction* action : main_.window().actions()) {
            if (action->text() == text) {
                return action->isEnabled();
            }
        }
        qFatal("no action %s", qPrintable(text));
    };
    const QStringList needChart = {QStringLiteral("复制命盘"), QStringLiteral("导出报告…"),
                                   QStringLiteral("打印…")};
    for (const QString& text : needChart) {
        QVERIFY2(!enabledOf(text), qPrintable(text));
    }
    QVERIFY(enabledOf(QStringLiteral("如何看命盘")));
    QVERIFY(enabledOf(QStringLiteral("关于 Orvelle")));
    main_.calculate(QString::fromLatin1(test::kWorkedDate));
    for (const QString& text : needChart) {
        QVERIFY2(enabledOf(text), qPrintable(text));
    }
    // A date cut short clears the chart, and they go off again.
    main_.calculate(QStringLiteral("1985"));
    QVERIFY(!enabledOf(QStringLiteral("导出报告…")));
}

void WindowMenuTest::shortcutsWorkFromEditBoxes() {
    main_.calculate(QString::fromLatin1(test::kWorkedDate));
    // Ctrl+E moves to the end of the line in an X11 edit box; the window's export wins. Ctrl+P
    // prints. Each opens its dialog, which is closed unused.
    struct Case {
        QKeySequence keys;
        const char* dialog;
    };
    std::vector<Case> cases = {Case{QKeySequence(Qt::CTRL | Qt::Key_E), "QFileDialog"}};
#ifndef Q_OS_WIN
    // On Windows the print dialog is Windows' own, no Qt widget a test can find and close.
    cases.push_back(Case{QKeySequence(Qt::CTRL | Qt::Key_P), "QPrintDialog"});
#endif
    for (const Case& key : cases) {
        for (QLineEdit* edit : {main_.birthday(), main_.field(engine::field::kOuterQ)}) {
            reactivate();
            edit->setFocus();
            QString opened;
            QVERIFY(test::whileModalOpen(
                [this, &key] { QTest::keySequence(main_.window().windowHandle(), key.keys); },
                [&opened](QWidget& modal) { opened = modal.metaObject()->className(); }));
            QCOMPARE(opened, QString::fromLatin1(key.dialog));
        }
    }
}

void WindowMenuTest::helpKeyWorksInEveryWindow() {
    const auto helpShownIn = [](QWidget& window) {
        auto* help = window.findChild<ui::HelpWindow*>();
        return help != nullptr && help->isVisible();
    };
    main_.birthday()->setFocus();
    QTest::keyClick(main_.window().windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(helpShownIn(main_.window()));
    // Not modal: the main window still takes typing.
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // The two modal windows: F1 there opens a help window their user can reach.
    for (const std::string_view button : {ui::kAnalysisButton, ui::kDiagramButton}) {
        bool shown = false;
        QVERIFY(test::whileModalOpen(
            [this, button] { QTest::mouseClick(main_.button(button), Qt::LeftButton); },
            [&shown, &helpShownIn](QWidget& modal) {
                QVERIFY(QTest::qWaitForWindowActive(&modal));
                QTest::keyClick(modal.windowHandle(), Qt::Key_F1);
                shown = QTest::qWaitFor([&] { return helpShownIn(modal); }, 2000);
            }));
        QVERIFY2(shown, button.data());
    }
}

void WindowMenuTest::helpPageExplainsEveryLetter() {
    const ui::HelpWindow help;
    const QString text = help.text();
    // The menu comes first, so that it can be found.
    QVERIFY2(text.indexOf(QStringLiteral("右键")) < text.indexOf(QStringLiteral("ab")),
             qPrintable(text.left(200)));
    for (const engine::ChartFieldInfo& info : engine::kChartFieldInfo) {
        // Every letter with the words its tooltip opens with.
        const QString described = ui::toQString(engine::describeChartField(info));
        QVERIFY2(text.contains(described.section(u'\n', 0, 0)), qPrintable(described));
    }
    // The birthday box's tooltip ends naming the menu and F1.
    const QString tip = main_.birthday()->toolTip().section(u'\n', -1);
    QVERIFY2(tip.contains(QStringLiteral("右键")) && tip.contains(QStringLiteral("F1")),
             qPrintable(tip));
}

void WindowMenuTest::aboutBoxNamesVersionAndLicences() {
    const ui::AboutDialog about;
    QStringList labels;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        labels << label->text();
    }
    const QString shown = labels.join(u'\n');
    // The version CMake's project() gives, and the licence.
    QVERIFY2(shown.contains(QStringLiteral(ORVELLE_VERSION_TEXT)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("MIT")), qPrintable(shown));

    // One tab per licence, each with its full text; the program's own first.
    const auto* tabs = about.findChild<QTabWidget*>();
    QVERIFY(tabs != nullptr);
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i) {
        names << tabs->tabText(i);
        const auto* text = qobject_cast<QPlainTextEdit*>(tabs->widget(i));
        QVERIFY(text != nullptr);
        // SQLite's, a blessing in place of a licence, is the shortest: about 260 characters.
        QVERIFY2(text->toPlainText().size() > 200, qPrintable(tabs->tabText(i)));
    }
    for (const QString& expected :
         {QStringLiteral("Orvelle (MIT)"), QStringLiteral("Qt"), QStringLiteral("PCRE2"),
          QStringLiteral("libjpeg-turbo"), QStringLiteral("SQLite")}) {
        QVERIFY2(names.contains(expected), qPrintable(names.join(u',')));
    }
    QCOMPARE(names.first(), QStringLiteral("Orvelle (MIT)"));
    QVERIFY(qobject_cast<QPlainTextEdit*>(tabs->widget(0))
                ->toPlainText()
                .startsWith(QStringLiteral("MIT License")));
}

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
