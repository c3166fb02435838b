// The main window used without the mouse and beyond it: Enter calculates, the chart copies to
// the clipboard, every chart field explains itself, and a screen reader finds a name for every
// control in a natural focus order.

#include "engine/field_names.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/worked_chart.h"
#include "ui/analysis_window.h"
#include "ui/diagram_window.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/message_dialog.h"

#include <orvelle_version.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

using namespace orvelle;
using namespace orvelle::ui;
namespace field = engine::field;

namespace {

// The chart's letters as the window prints them beside the fields, in the order of kChartFields.
const QStringList kChartLetters = {"ab", "cd", "ef", "gh", "i", "j", "k", "l", "m",
                                   "n",  "o",  "s",  "t",  "u", "v", "p", "q", "r"};

// What the clipboard held before a copy was tried; a copy that does nothing leaves it.
const QString kUntouched = QStringLiteral("(untouched)");

QString accessibleText(QObject& object, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
    return accessible ? accessible->text(kind) : QString();
}

// The tooltip a user sees with the pointer resting on the widget.
QString shownToolTip(QWidget& widget) {
    const QPoint at(2, 2);
    QHelpEvent event(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    return QToolTip::text();
}

// Whether the last line of a field's tip ends on the value the field shows: "= 5", "记作 5" or
// the group itself.
bool lastStepShows(const QString& tip, const QString& shown) {
    return tip.section(QLatin1Char('\n'), -1).endsWith(QLatin1Char(' ') + shown);
}

// The object names the Tab key visits from the focused control until it comes back round.
QStringList tabWalk(QWidget& window) {
    QStringList names;
    const QWidget* start = QApplication::focusWidget();
    for (int step = 0; step < 64; ++step) {
        names << QApplication::focusWidget()->objectName();
        QTest::keyClick(&window, Qt::Key_Tab);
        if (QApplication::focusWidget() == start) {
            break;
        }
    }
    return names;
}

// Runs `trigger`, which should pop a menu up, and triggers the menu's action of that text.
bool chooseFromMenu(const std::function<void()>& trigger, const QString& text) {
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == text && action->isEnabled()) {
                chosen = true;
                menu->close();
                action->trigger();
                return;
            }
        }
        menu->close();
    });
    trigger();
    return chosen;
}

} // namespace

class KeyboardAndClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enterRunsTheCalculateCommand_data();
    void enterRunsTheCalculateCommand();
    void enterElsewhereCalculatesNothing();
    void copyKeyCopiesTheChart();
    void copyKeyCopiesSelectedTextAsUsual();
    void contextMenuCopiesTheChart();
    void tooltipsExplainTheValuesShown();
    void aListeningScreenReaderReadsCurrentDescriptions();
    void everyControlHasAName();
    void focusOrderIsNatural();

private:
    // Presses the key in the birthday box; returns whether the prompt came up.
    bool pressInBirthday(Qt::Key key) const;

    test::MainWindowFixture main_;
};

void KeyboardAndClipboardTest::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
}

void KeyboardAndClipboardTest::init() {
    main_.open();
    QGuiApplication::clipboard()->setText(kUntouched);
}

void KeyboardAndClipboardTest::cleanup() {
    main_.close();
}

bool KeyboardAndClipboardTest::pressInBirthday(Qt::Key key) const {
    main_.field(field::kBirthday)->setFocus();
    return test::whileModalOpen(
        [&] { QTest::keyClick(main_.field(field::kBirthday), key); },
        [](QWidget& modal) { QVERIFY(qobject_cast<MessageDialog*>(&modal)); });
}

void KeyboardAndClipboardTest::enterRunsTheCalculateCommand_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("birthday");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const char* keyName = key == Qt::Key_Return ? "Return" : "keypad Enter";
        // Charted, prompt, cleared and stopped (text only the program can put in the box).
        for (const char* birthday : {"19851023", "", "1985102", "年198510"}) {
            QTest::addRow("%s, \"%s\"", keyName, birthday) << key << QString::fromUtf8(birthday);
        }
    }
}

void KeyboardAndClipboardTest::enterRunsTheCalculateCommand() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, birthday);
    // The same run on two windows that show the same earlier chart: one by the button, one by
    // the key.
    MainWindow clicked;
    for (QWidget* window :
         {static_cast<QWidget*>(&main_.window()), static_cast<QWidget*>(&clicked)}) {
        requireControl<QLineEdit>(*window, field::kBirthday).setText(QStringLiteral("20240607"));
        requireControl<QPushButton>(*window, kCalculateButton).click();
        requireControl<QLineEdit>(*window, field::kBirthday).setText(birthday);
    }
    const bool promptedByClick = test::whileModalOpen(
        [&] {
            QTest::mouseClick(&requireControl<QPushButton>(clicked, kCalculateButton),
                              Qt::LeftButton);
        },
        [](QWidget&) {});
    const bool promptedByKey = pressInBirthday(key);

    QCOMPARE(promptedByKey, promptedByClick);
    QCOMPARE(promptedByKey, birthday.isEmpty());
    QCOMPARE(main_.chartTexts(), test::chartTexts(clicked));
    if (birthday == QLatin1String("19851023")) {
        QCOMPARE(main_.chartTexts(), test::workedChartTexts());
    }
}

void KeyboardAndClipboardTest::enterElsewhereCalculatesNothing() {
    for (QPushButton* button : main_.window().findChildren<QPushButton*>()) {
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
    main_.field(field::kBirthday)->setText(QString::fromLatin1(test::kWorkedDate));
    main_.field(field::kDayMonthSum)->setFocus();
    QTest::keyClick(main_.field(field::kDayMonthSum), Qt::Key_Return);
    QCOMPARE(main_.field(field::kOuterR)->text(), QString());
}

void KeyboardAndClipboardTest::copyKeyCopiesTheChart() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // No chart yet: the key copies nothing.
    QTest::keySequence(main_.window().windowHandle(), QKeySequence::Copy);
    QCOMPARE(clipboard->text(), kUntouched);

    main_.type(QString::fromLatin1(test::kWorkedDate) + QLatin1Char('\n'));
    QCOMPARE(QApplication::focusWidget(), main_.field(field::kBirthday));
    QTest::keySequence(main_.window().windowHandle(), QKeySequence::Copy);

    const QMimeData* copied = clipboard->mimeData();
    QVERIFY(copied != nullptr);
    const QStringList lines = copied->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.first(), QStringLiteral("生日数字命盘 19851023"));
    // Every value stands with its letter, in the order of the cup from its rim down.
    const QStringList expected = test::workedChartTexts();
    qsizetype at = 0;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QString letter =
            QString::fromUtf8(field::kChartFields[static_cast<std::size_t>(i)].data())
                .section(QRegularExpression(QStringLiteral("[^a-z]")), -1);
        const QString pair = letter + QLatin1Char(' ') + expected[i];
        const qsizetype found = copied->text().indexOf(pair, at);
        QVERIFY2(found >= 0, qPrintable(pair));
        at = found + pair.size();
    }

    const QImage picture = qvariant_cast<QImage>(copied->imageData());
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), main_.chartBox()->size() * main_.window().devicePixelRatio());
    // The picture is the box as it stands, values included.
    const QImage box = main_.chartBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), box);
}

void KeyboardAndClipboardTest::copyKeyCopiesSelectedTextAsUsual() {
    main_.type(QString::fromLatin1(test::kWorkedDate) + QLatin1Char('\n'));
    main_.field(field::kBirthday)->setSelection(0, 4);
    QTest::keySequence(main_.window().windowHandle(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1985"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
}

void KeyboardAndClipboardTest::contextMenuCopiesTheChart() {
    const auto rightClickChart = [this] {
        const QPoint on(4, main_.chartBox()->height() - 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, on, main_.chartBox()->mapToGlobal(on));
        QApplication::sendEvent(main_.chartBox(), &event);
    };
    QVERIFY2(!chooseFromMenu(rightClickChart, QStringLiteral("复制命盘")),
             "no chart shown: nothing to copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);

    main_.type(QString::fromLatin1(test::kWorkedDate) + QLatin1Char('\n'));
    QVERIFY(chooseFromMenu(rightClickChart, QStringLiteral("复制命盘")));
    QVERIFY(
        QGuiApplication::clipboard()->text().startsWith(QStringLiteral("生日数字命盘 19851023\n")));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());

    // A field the user may type into keeps its edit menu and offers the copy below it.
    QGuiApplication::clipboard()->setText(kUntouched);
    QLineEdit* rootNumber = main_.field(field::kRootNumber);
    const auto rightClickField = [rootNumber] {
        const QPoint on(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, on, rootNumber->mapToGlobal(on));
        QApplication::sendEvent(rootNumber, &event);
    };
    QVERIFY(chooseFromMenu(rightClickField, QStringLiteral("复制命盘")));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("生日数字命盘")));
}

void KeyboardAndClipboardTest::tooltipsExplainTheValuesShown() {
    // Before a chart: what the field is, and no steps.
    QVERIFY(shownToolTip(*main_.field(field::kDaySum)).startsWith(QStringLiteral("i：日和")));
    QVERIFY(!shownToolTip(*main_.field(field::kDaySum)).contains(QStringLiteral("→")));

    for (const char* date : {"19851023", "20000101"}) {
        main_.field(field::kBirthday)->setText(QString::fromLatin1(date));
        QTest::keyClick(main_.field(field::kBirthday), Qt::Key_Return);
        for (const std::string_view name : field::kChartFields) {
            const QString tip = shownToolTip(*main_.field(name));
            QVERIFY2(lastStepShows(tip, main_.field(name)->text()), qPrintable(tip));
            QCOMPARE(accessibleText(*main_.field(name), QAccessible::Description), tip);
            // The field's title and what it is still come first, as before a chart.
            QVERIFY2(tip.startsWith(accessibleText(*main_.field(name), QAccessible::Name) + u'，'),
                     qPrintable(tip));
        }
    }
    QCOMPARE(shownToolTip(*main_.field(field::kYearLowSum)).section(QLatin1Char('\n'), -1),
             QStringLiteral("l：年后两位 00 → 0 + 0 = 0 → 0 记作 5"));

    // A value typed over by hand is no longer explained as computed.
    QLineEdit* sum = main_.field(field::kDayMonthSum);
    sum->selectAll();
    QTest::keyClicks(sum, QStringLiteral("9"));
    QVERIFY(!shownToolTip(*sum).contains(QStringLiteral("→")));
}

void KeyboardAndClipboardTest::aListeningScreenReaderReadsCurrentDescriptions() {
    // No pointer rests on the chart here, so only the descriptions themselves can be current.
    const auto everyDescriptionCurrent = [this] {
        return std::ranges::all_of(field::kChartFields, [this](std::string_view name) {
            return lastStepShows(accessibleText(*main_.field(name), QAccessible::Description),
                                 main_.field(name)->text());
        });
    };
    // What the platform does when a screen reader starts or stops listening.
    QAccessible::setActive(true);
    main_.calculate(QStringLiteral("19851023"));
    QVERIFY(everyDescriptionCurrent());

    // One that starts listening after the chart changed finds the descriptions current too.
    QAccessible::setActive(false);
    main_.calculate(QStringLiteral("20231399"));
    QAccessible::setActive(true);
    QVERIFY(everyDescriptionCurrent());
    QAccessible::setActive(false);
}

void KeyboardAndClipboardTest::everyControlHasAName() {
    main_.type(QString::fromLatin1(test::kWorkedDate) + QLatin1Char('\n'));
    // The title's five trailing spaces are no part of the name a screen reader announces.
    QCOMPARE(accessibleText(main_.window(), QAccessible::Name),
             QStringLiteral("Orvellev" ORVELLE_VERSION_MAJOR_MINOR));
    QCOMPARE(main_.window().windowTitle(),
             QStringLiteral("Orvellev" ORVELLE_VERSION_MAJOR_MINOR "     "));
    QCOMPARE(accessibleText(*main_.field(field::kBirthday), QAccessible::Name),
             QStringLiteral("输入日期"));
    std::set<QString> chartNames;
    for (std::size_t i = 0; i < field::kChartFields.size(); ++i) {
        QLineEdit* chartField = main_.field(field::kChartFields[i]);
        chartNames.insert(accessibleText(*chartField, QAccessible::Name));
        QVERIFY(
            accessibleText(*chartField, QAccessible::Name).startsWith(kChartLetters[i] + u'：'));
        // A screen reader reads the value the field shows.
        QCOMPARE(accessibleText(*chartField, QAccessible::Value),
                 QString::fromUtf8(test::kWorkedChart[i].data()));
    }
    QCOMPARE(chartNames.size(), field::kChartFields.size());
    QVERIFY(!chartNames.contains(QString()));
    for (QPushButton* button : main_.window().findChildren<QPushButton*>()) {
        QCOMPARE(accessibleText(*button, QAccessible::Name), button->text());
    }

    AnalysisWindow analysis;
    QCOMPARE(accessibleText(analysis, QAccessible::Name), QStringLiteral("本元数命格分析"));
    analysis.showAnalysis(7);
    QCOMPARE(
        accessibleText(ui::requireControl<QWidget>(analysis, "编辑框_内容"), QAccessible::Name),
        QStringLiteral("本元数 7 的命格分析"));
    DiagramWindow diagram;
    QCOMPARE(accessibleText(diagram, QAccessible::Name), QStringLiteral("模型图示组合"));
    diagram.showPlate(4);
    QCOMPARE(accessibleText(ui::requireControl<QWidget>(diagram, "画板1"), QAccessible::Name),
             QStringLiteral("模型图示 4-4"));
    for (QWidget* window : {static_cast<QWidget*>(&analysis), static_cast<QWidget*>(&diagram)}) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            QVERIFY(accessibleText(*button, QAccessible::Name).size() > button->text().size());
            // 按钮44 picks 4: its name says so.
            QVERIFY(
                accessibleText(*button, QAccessible::Name).contains(button->objectName().back()));
        }
    }
}

void KeyboardAndClipboardTest::focusOrderIsNatural() {
    const QStringList mainOrder = {
        "编辑框_生日",   "按钮_推算",          "编辑框_日月和m", "编辑框_年和n",
        "编辑框_本元数", "编辑框_外围p",       "编辑框_外围q",   "按钮_五行对应的疾病",
        "按钮_金",       "按钮_五行相生相克1", "按钮_木",        "按钮_五行与职业事业",
        "按钮_水",       "按钮_五行相生相克",  "按钮_火",        "按钮_母体基因",
        "按钮_土",       "按钮_模型图示组合",  "按钮_本元数"};
    QCOMPARE(tabWalk(main_.window()), mainOrder);

    const QStringList pickers = {"按钮11", "按钮22", "按钮33", "按钮44", "按钮55",
                                 "按钮66", "按钮77", "按钮88", "按钮99"};
    AnalysisWindow analysis;
    analysis.show();
    QVERIFY(QTest::qWaitForWindowActive(&analysis));
    ui::requireControl<QWidget>(analysis, "编辑框_内容").setFocus();
    QCOMPARE(tabWalk(analysis), QStringList{"编辑框_内容"} + pickers);

    DiagramWindow diagram;
    diagram.show();
    QVERIFY(QTest::qWaitForWindowActive(&diagram));
    ui::requireControl<QWidget>(diagram, "按钮11").setFocus();
    QCOMPARE(tabWalk(diagram), pickers);
}

QTEST_MAIN(KeyboardAndClipboardTest)
#include "keyboard_and_clipboard_test.moc"
