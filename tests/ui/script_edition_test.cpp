// The Traditional edition where a user meets it: every open window, in both directions of the
// switch 简体/繁體, read as a screen reader and the eye read it. A text is Traditional when it
// holds no character that OpenCC's own tables give as Simplified-only.

#include "catalogue/analysis_texts.h"
#include "catalogue/diagram_plates.h"
#include "catalogue/traditional_diagram_plates.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/opencc_tables.h"
#include "ui/analysis_window.h"
#include "ui/analysis_window_design.h"
#include "ui/diagram_window.h"
#include "ui/message_dialog.h"
#include "ui/qt_text.h"
#include "ui/script_edition.h"
#include "ui/script_switch_action.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <span>

using namespace orvelle;
using namespace orvelle::ui;

namespace {

// Between where a text stands (an object name, in Simplified like every name) and the text.
const QChar kApart(0x1F);

// Every text a user reads or hears from the open windows, each named by where it stands: titles,
// captions, tooltips, the names and descriptions a screen reader gets, the texts of the actions
// the windows' menus offer, and the analysis a text box shows.
QStringList visibleTexts() {
    QStringList texts;
    const auto add = [&texts](const QObject& where, const QString& what, const QString& text) {
        if (!text.isEmpty()) {
            texts << QStringLiteral("%1 %2%3%4").arg(where.objectName(), what, kApart, text);
        }
    };
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->isVisible()) {
            continue;
        }
        add(*widget, QStringLiteral("title"),
            widget->isWindow() ? widget->windowTitle() : QString());
        add(*widget, QStringLiteral("tooltip"), widget->toolTip());
        if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget)) {
            add(*widget, QStringLiteral("name"), reader->text(QAccessible::Name));
            add(*widget, QStringLiteral("description"), reader->text(QAccessible::Description));
        }
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            add(*widget, QStringLiteral("caption"), label->text());
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(*widget, QStringLiteral("caption"), button->text());
        } else if (const auto* box = qobject_cast<QGroupBox*>(widget)) {
            add(*widget, QStringLiteral("caption"), box->title());
        } else if (const auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            add(*widget, QStringLiteral("text"), text->toPlainText());
        }
        for (const QAction* action : widget->actions()) {
            add(*action, QStringLiteral("action"), action->text());
            add(*action, QStringLiteral("action tooltip"), action->toolTip());
        }
    }
    texts.sort();
    return texts;
}

// The texts that hold a Simplified-only character, with the characters found. The entry
// 简体/繁體 names both scripts, each in its own, and is left out.
QStringList simplifiedTexts(const QStringList& texts) {
    QStringList found;
    for (const QString& entry : texts) {
        const QString text = entry.section(kApart, 1);
        if (text == QStringLiteral("简体/繁體")) {
            continue;
        }
        const std::string characters = test::simplifiedOnlyIn(text.toStdString());
        if (!characters.empty()) {
            found << QStringLiteral("[%1] %2: %3")
                         .arg(toQString(characters), entry.section(kApart, 0, 0), text.left(80));
        }
    }
    return found;
}

QAction& scriptSwitch(const QWidget& window) {
    auto* action = window.findChild<QAction*>(QStringLiteral("scriptSwitch"));
    if (action == nullptr) {
        qFatal("the main window offers no switch between the editions");
    }
    return *action;
}

// The middle of a plate as the board shows it: at one device pixel per logical pixel, the board's
// 600 x 424 pixels centred on the picture.
QImage platePicture(std::span<const unsigned char> jpeg) {
    const QImage plate =
        QImage::fromData(QByteArrayView(jpeg.data(), static_cast<qsizetype>(jpeg.size())), "JPEG");
    const QSize board(600, 424);
    return plate
        .copy(QRect(
            QPoint((plate.width() - board.width()) / 2, (plate.height() - board.height()) / 2),
            board))
        .convertToFormat(QImage::Format_RGB32);
}

QImage shownPicture(const QWidget& board) {
    return const_cast<QWidget&>(board).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ScriptEditionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyOpenWindowIsTraditional();
    void switchingUpdatesOpenWindowsAndSwitchingBackRestoresThem();
    void aNewWindowOpensInTheEditionShown();
    void messagesComeInTheEditionShown();

private:
    test::MainWindowFixture main_;
    std::unique_ptr<AnalysisWindow> analysis_;
    std::unique_ptr<DiagramWindow> diagram_;

    // The main window with a chart, so its fields' tooltips explain values, and the two other
    // windows beside it, shown without modality so that all three are open at once.
    void openAllWindows();
};

void ScriptEditionTest::init() {
    switchScript(Script::Simplified);
}

void ScriptEditionTest::cleanup() {
    analysis_.reset();
    diagram_.reset();
    main_.close();
    switchScript(Script::Simplified);
}

void ScriptEditionTest::openAllWindows() {
    main_.open();
    main_.calculate(QStringLiteral("19851023"));
    analysis_ = std::make_unique<AnalysisWindow>();
    analysis_->show();
    analysis_->showAnalysis(4);
    diagram_ = std::make_unique<DiagramWindow>();
    diagram_->show();
    diagram_->showPlate(7);
    QVERIFY(QTest::qWaitForWindowExposed(diagram_.get()));
}

void ScriptEditionTest::everyOpenWindowIsTraditional() {
    openAllWindows();
    const QStringList simplified = visibleTexts();
    QVERIFY(!simplifiedTexts(simplified).isEmpty()); // the check sees the Simplified edition

    scriptSwitch(main_.window()).trigger();
    QCOMPARE(currentScript(), Script::Traditional);
    const QStringList traditional = visibleTexts();
    QCOMPARE(traditional.size(), simplified.size());
    const QStringList left = simplifiedTexts(traditional);
    QVERIFY2(left.isEmpty(), qUtf8Printable(left.join(QLatin1Char('\n'))));

    // Tooltips the chart writes after the switch come in Traditional too.
    main_.calculate(QStringLiteral("20240229"));
    const QStringList recalculated = simplifiedTexts(visibleTexts());
    QVERIFY2(recalculated.isEmpty(), qUtf8Printable(recalculated.join(QLatin1Char('\n'))));
}

void ScriptEditionTest::switchingUpdatesOpenWindowsAndSwitchingBackRestoresThem() {
    // Nothing is stored: the switch writes no file, not even a setting.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());

    openAllWindows();
    const QStringList before = visibleTexts();
    QAction& action = scriptSwitch(main_.window());
    const auto& board = requireControl<QWidget>(*diagram_, "画板1");
    const QImage simplifiedPlate = shownPicture(board);
    QCOMPARE(simplifiedPlate, platePicture(catalogue::diagramPlate(7)));

    action.trigger();
    auto& metal = requireControl<QPushButton>(main_.window(), "按钮_金");
    QCOMPARE(metal.text(), QStringLiteral("屬金行業"));
    QCOMPARE(metal.accessibleName().isEmpty() ? metal.text() : metal.accessibleName(),
             QStringLiteral("屬金行業"));
    QCOMPARE(main_.birthday()->accessibleName(), QStringLiteral("輸入日期"));
    QVERIFY2(main_.field(engine::field::kRootNumber)->toolTip().contains(QStringLiteral("本元數")),
             qUtf8Printable(main_.field(engine::field::kRootNumber)->toolTip()));
    QCOMPARE(analysis_->windowTitle(), QStringLiteral("本元數命格分析"));
    auto& text = requireControl<QPlainTextEdit>(*analysis_, kAnalysisTextBox);
    QCOMPARE(text.toPlainText(), toDisplayText(catalogue::traditionalAnalysisText(4)));
    QCOMPARE(text.accessibleName(), QStringLiteral("本元數 4 的命格分析"));
    QCOMPARE(diagram_->windowTitle(), QStringLiteral("模型圖示組合"));
    QCOMPARE(shownPicture(board), platePicture(catalogue::traditionalDiagramPlate(7)));
    QCOMPARE(action.text(), QStringLiteral("简体/繁體"));
    // The chart the user computed stays as it was.
    QCOMPARE(main_.chartTexts(), test::workedChartTexts());

    action.trigger();
    QCOMPARE(currentScript(), Script::Simplified);
    const QStringList after = visibleTexts();
    QCOMPARE(after, before);
    QCOMPARE(shownPicture(board), simplifiedPlate);

    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void ScriptEditionTest::aNewWindowOpensInTheEditionShown() {
    switchScript(Script::Traditional);
    main_.open();
    QCOMPARE(requireControl<QGroupBox>(main_.window(), "分组框1").title(),
             QStringLiteral("聖杯模型"));
    // Opened by its button, as the user opens it: modal, and Traditional from the first paint.
    QString title;
    QString shown;
    QVERIFY(test::whileModalOpen(
        [this] { QTest::mouseClick(main_.button(kAnalysisButton), Qt::LeftButton); },
        [&](QWidget& window) {
            title = window.windowTitle();
            shown = requireControl<QPlainTextEdit>(window, kAnalysisTextBox).toPlainText();
        }));
    QCOMPARE(title, QStringLiteral("本元數命格分析"));
    QCOMPARE(shown, toDisplayText(catalogue::traditionalAnalysisText(1)));
}

void ScriptEditionTest::messagesComeInTheEditionShown() {
    switchScript(Script::Traditional);
    main_.open();
    QString message;
    QString caption;
    const auto read = [&](QWidget& window) {
        caption = window.windowTitle();
        message = window.findChild<QLabel*>(QLatin1String(MessageDialog::kTextName))->text();
    };
    QVERIFY(test::whileModalOpen(
        [this] { QTest::mouseClick(main_.button(kCalculateButton), Qt::LeftButton); }, read));
    QCOMPARE(message, QStringLiteral("請填入生日或日期"));

    QVERIFY(test::whileModalOpen(
        [this] { QTest::mouseClick(main_.button("按钮_五行相生相克"), Qt::LeftButton); }, read));
    QCOMPARE(caption, QStringLiteral("木火土金水"));
    QVERIFY2(message.startsWith(QStringLiteral("木生火：木頭燃燒火更旺")), qUtf8Printable(message));
    QVERIFY2(message.contains(QStringLiteral("水剋火")), qUtf8Printable(message));
    QCOMPARE(test::simplifiedOnlyIn(message.toStdString()), std::string());
}

QTEST_MAIN(ScriptEditionTest)
#include "script_edition_test.moc"
