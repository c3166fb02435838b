// What reaches the birthday box by typing, pasting, an input method or the program's own setText,
// and what the calculate button makes of it: the prompt, a cleared chart, the groups found with
// the values cleared, or the whole chart. One table, each row starting from a full chart of
// another date so that every outcome shows.

#include "engine/field_names.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/message_dialog.h"
#include "ui/qt_text.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <memory>

using namespace orvelle;
using namespace orvelle::ui;

namespace {

enum class Entry {
    Typed,       // key events with text, sent to the window as the keyboard sends them
    Pasted,      // `before` typed, then the input from the clipboard with Ctrl+V
    InputMethod, // `before` typed, then the input committed by an input method
    SetDirectly, // QLineEdit::setText, which no filter sees
};

enum class Outcome { Prompt, Cleared, Stopped, Charted };

using engine::field::kChartFields;

const QStringList kChartOf19851023 = test::workedChartTexts();

// Stands in the chart before each row; no row of the table yields it.
const QString kEarlierDate = QStringLiteral("20240607");

constexpr qsizetype kMegabyte = qsizetype{1} << 20;

QString megabyteOf(const QString& piece) {
    return piece.repeated(kMegabyte / piece.size() + 1).left(kMegabyte);
}

QStringList clearedChart() {
    return QStringList(static_cast<qsizetype>(kChartFields.size()), QString());
}

// The groups a birthday of fewer than four digit pairs leaves: ef, gh, cd in the order found.
QStringList stoppedChart(const QString& ef, const QString& gh = {}, const QString& cd = {}) {
    QStringList chart = clearedChart();
    chart[1] = cd;
    chart[2] = ef;
    chart[3] = gh;
    return chart;
}

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Outcome)

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enterThenCalculate_data();
    void enterThenCalculate();

private:
    void enter(Entry entry, const QString& before, const QString& input) const;

    test::MainWindowFixture main_;
};

void BadInputTest::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
}

void BadInputTest::init() {
    main_.open();
    main_.calculate(kEarlierDate);
    QVERIFY(!main_.field(engine::field::kOuterR)->text().isEmpty());
    // The user clears the box and clicks into it; the click on 推算 had taken the focus.
    main_.birthday()->clear();
    QTest::mouseClick(main_.birthday(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), main_.birthday());
}

void BadInputTest::cleanup() {
    main_.close();
    QGuiApplication::clipboard()->clear();
}

void BadInputTest::enter(Entry entry, const QString& before, const QString& input) const {
    switch (entry) {
    case Entry::Typed:
        main_.type(input);
        break;
    case Entry::Pasted:
        main_.type(before);
        QGuiApplication::clipboard()->setText(input);
        QTest::keySequence(main_.window().windowHandle(), QKeySequence::Paste);
        break;
    case Entry::InputMethod: {
        main_.type(before);
        QInputMethodEvent commit;
        commit.setCommitString(input);
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
        break;
    }
    case Entry::SetDirectly:
        main_.birthday()->setText(input);
        break;
    }
}

void BadInputTest::enterThenCalculate_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("chart");

    const QString date = QStringLiteral("19851023");
    const QString none;
    const auto row = [](const char* name, Entry entry, const QString& before, const QString& input,
                        const QString& fieldText, Outcome outcome, const QStringList& chart) {
        QTest::newRow(name) << entry << before << input << fieldText << outcome << chart;
    };
    const auto prompt = [&](const char* name, Entry entry, const QString& before,
                            const QString& input) {
        row(name, entry, before, input, QString(), Outcome::Prompt, {});
    };
    const auto cleared = [&](const char* name, Entry entry, const QString& before,
                             const QString& input, const QString& fieldText) {
        row(name, entry, before, input, fieldText, Outcome::Cleared, clearedChart());
    };
    const auto charted = [&](const char* name, Entry entry, const QString& before,
                             const QString& input) {
        row(name, entry, before, input, date, Outcome::Charted, kChartOf19851023);
    };

    using enum Entry;
    // Typing: every refused keystroke simply drops out.
    prompt("typed: nothing", Typed, none, none);
    prompt("typed: spaces", Typed, none, QStringLiteral("        "));
    cleared("typed: 7 digits", Typed, none, QStringLiteral("1985102"), QStringLiteral("1985102"));
    charted("typed: 9 digits, the ninth refused", Typed, none, QStringLiteral("198510239"));
    prompt("typed: letters", Typed, none, QStringLiteral("abcdefghXYZ"));
    charted("typed: letters between digits", Typed, none, QStringLiteral("19a85B10z23"));
    prompt("typed: full-width digits", Typed, none, QStringLiteral("１９８５１０２３"));
    cleared("typed: full-width then ASCII digits", Typed, none, QStringLiteral("１９８５1985"),
            QStringLiteral("1985"));
    prompt("typed: Thai digits", Typed, none, QStringLiteral("๑๙๘๕๑๐๒๓"));
    charted("typed: date with dashes", Typed, none, QStringLiteral("1985-10-23"));
    charted("typed: date with slashes", Typed, none, QStringLiteral("1985/10/23"));
    charted("typed: date with dots", Typed, none, QStringLiteral("1985.10.23"));
    charted("typed: signs", Typed, none, QStringLiteral("-1985+1023"));
    prompt("typed: Chinese", Typed, none, QStringLiteral("一九八五年十月"));
    charted("typed: non-GBK between digits", Typed, none, QStringLiteral("1985ก10한23"));
    prompt("typed: emoji", Typed, none, QStringLiteral("😀🎂"));
    charted("typed: emoji between digits", Typed, none, QStringLiteral("19😀85🎂1023"));
    // Tab moves the focus on to 推算, which ignores the digits after it.
    cleared("typed: tab", Typed, none, QStringLiteral("1985\t1023"), QStringLiteral("1985"));
    charted("typed: Return", Typed, none, QStringLiteral("1985\n1023"));
    charted("typed: NUL", Typed, none, QStringLiteral("1985") + QChar(0) + QStringLiteral("1023"));

    // Pasting: what fits into the room left must be digits only, or the whole paste is refused;
    // whatever lies past the room is dropped before that test.
    prompt("pasted: empty clipboard", Pasted, none, none);
    prompt("pasted: spaces", Pasted, none, QStringLiteral("        "));
    cleared("pasted: 7 digits", Pasted, none, QStringLiteral("1985102"), QStringLiteral("1985102"));
    charted("pasted: 9 digits, cut at 8", Pasted, none, QStringLiteral("198510239"));
    charted("pasted: after typed digits", Pasted, QStringLiteral("1985"), QStringLiteral("1023"));
    cleared("pasted: refused whole after typed digits", Pasted, QStringLiteral("1985"),
            QStringLiteral("1a23"), QStringLiteral("1985"));
    row("pasted: into a full box", Pasted, date, QStringLiteral("9"), date, Outcome::Charted,
        kChartOf19851023);
    prompt("pasted: letters", Pasted, none, QStringLiteral("abcdefgh"));
    prompt("pasted: one letter among 8", Pasted, none, QStringLiteral("1985102a"));
    prompt("pasted: full-width digits", Pasted, none, QStringLiteral("１９８５１０２３"));
    prompt("pasted: date with dashes", Pasted, none, QStringLiteral("1985-10-23"));
    prompt("pasted: date with slashes", Pasted, none, QStringLiteral("1985/10/23"));
    prompt("pasted: date with dots", Pasted, none, QStringLiteral("1985.10.23"));
    prompt("pasted: non-GBK and 7 digits", Pasted, none, QStringLiteral("ก1985102"));
    // The cut at 8 leaves half of the emoji, which the filter refuses.
    prompt("pasted: 7 digits and an emoji", Pasted, none, QStringLiteral("1985102😀"));
    prompt("pasted: tab", Pasted, none, QStringLiteral("\t19851023"));
    prompt("pasted: newline inside", Pasted, none, QStringLiteral("1985\n1023"));
    prompt("pasted: NUL inside", Pasted, none,
           QStringLiteral("1985") + QChar(0) + QStringLiteral("1023"));
    // A line copied with its line break: the break lies past the room and never counts.
    charted("pasted: 8 digits and a newline", Pasted, none, QStringLiteral("19851023\n"));
    charted("pasted: 8 digits and letters", Pasted, none, QStringLiteral("19851023abc"));
    charted("pasted: megabyte of digits", Pasted, none, megabyteOf(date));
    charted("pasted: megabyte of digits after typed digits", Pasted, QStringLiteral("1985"),
            megabyteOf(QStringLiteral("1023")));
    prompt("pasted: megabyte of mixed text", Pasted, none,
           megabyteOf(QStringLiteral("19a8五😀５-\t85")));
    charted("pasted: megabyte of mixed text after 8 digits", Pasted, none,
            date + megabyteOf(QStringLiteral("a五😀５-\t")));

    // An input method commits through the same filter and limit as typing.
    charted("input method: digits", InputMethod, none, date);
    charted("input method: 9 digits, cut at 8", InputMethod, none, QStringLiteral("198510239"));
    prompt("input method: full-width digits", InputMethod, none,
           QStringLiteral("１９８５１０２３"));
    prompt("input method: Chinese date", InputMethod, none, QStringLiteral("1985年10月23日"));
    cleared("input method: emoji after typed digits", InputMethod, QStringLiteral("1985"),
            QStringLiteral("😀"), QStringLiteral("1985"));

    // setText skips the filter but not the limit of 8 UTF-16 units; the length the calculation
    // checks is in code page 936 bytes, where a character GBK lacks counts 1 and Chinese 2.
    row("set: non-GBK and 7 digits", SetDirectly, none, QStringLiteral("ก1985102"),
        QStringLiteral("ก1985102"), Outcome::Stopped,
        stoppedChart(QStringLiteral("19"), QStringLiteral("85"), QStringLiteral("10")));
    row("set: Chinese and 6 digits", SetDirectly, none, QStringLiteral("年198510"),
        QStringLiteral("年198510"), Outcome::Stopped,
        stoppedChart(QStringLiteral("19"), QStringLiteral("85"), QStringLiteral("10")));
    cleared("set: emoji and 7 digits, cut to emoji and 6", SetDirectly, none,
            QStringLiteral("😀1985102"), QStringLiteral("😀198510"));
    row("set: 7 digits and an emoji, cut inside the emoji", SetDirectly, none,
        QStringLiteral("1234567😀"), QStringLiteral("1234567") + QChar(0xD83D), Outcome::Stopped,
        stoppedChart(QStringLiteral("12"), QStringLiteral("34"), QStringLiteral("56")));
    cleared("set: 8 full-width digits", SetDirectly, none, QStringLiteral("１９８５１０２３"),
            QStringLiteral("１９８５１０２３"));
    row("set: 1985-1-2", SetDirectly, none, QStringLiteral("1985-1-2"), QStringLiteral("1985-1-2"),
        Outcome::Stopped, stoppedChart(QStringLiteral("19"), QStringLiteral("85")));
    row("set: 8 letters", SetDirectly, none, QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"),
        Outcome::Stopped, stoppedChart({}));
    row("set: NUL inside", SetDirectly, none,
        QStringLiteral("1985") + QChar(0) + QStringLiteral("102"),
        QStringLiteral("1985") + QChar(0) + QStringLiteral("102"), Outcome::Stopped,
        stoppedChart(QStringLiteral("19"), QStringLiteral("85"), QStringLiteral("10")));
    row("set: spaces", SetDirectly, none, QStringLiteral("        "), QStringLiteral("        "),
        Outcome::Stopped, stoppedChart({}));
    row("set: megabyte of digits", SetDirectly, none, megabyteOf(date), date, Outcome::Charted,
        kChartOf19851023);
    cleared("set: megabyte of mixed text", SetDirectly, none,
            megabyteOf(QStringLiteral("1985年10月23日")), QStringLiteral("1985年10月"));
}

void BadInputTest::enterThenCalculate() {
    QFETCH(Entry, entry);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, fieldText);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, chart);

    const QStringList earlierChart = main_.chartTexts();
    enter(entry, before, input);
    QCOMPARE(main_.birthday()->text(), fieldText);

    QString shownTitle;
    QString shownText;
    const bool prompted = test::whileModalOpen(
        [&] { QTest::mouseClick(main_.button(kCalculateButton), Qt::LeftButton); },
        [&](QWidget& modal) {
            if (const auto* box = qobject_cast<MessageDialog*>(&modal)) {
                shownTitle = box->windowTitle();
                shownText = box->message();
            }
        });

    QCOMPARE(prompted, outcome == Outcome::Prompt);
    if (prompted) {
        QCOMPARE(shownText, QStringLiteral("请填入生日或日期"));
        QCOMPARE(shownTitle, QStringLiteral("Orvelle"));
        QCOMPARE(main_.chartTexts(), earlierChart);
    } else {
        QCOMPARE(main_.chartTexts(), chart);
    }
    // The calculation only reads the box.
    QCOMPARE(main_.birthday()->text(), fieldText);
}

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
