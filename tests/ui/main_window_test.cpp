// The main window at work: focus at start-up, the birthday box's filter and limit, the
// calculate button filling the chart, the empty-birthday message and the ten reference boxes.

#include "catalogue/reference_texts.h"
#include "engine/field_names.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "support/reference_pins.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/message_dialog.h"
#include "ui/qt_text.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>

using namespace orvelle;
using namespace orvelle::ui;
using catalogue::ReferenceKey;

// Lets QTest::addColumn<ReferenceKey> and QFETCH keep the key in the test data table; without this
// declaration the reference-button columns cannot be stored.
Q_DECLARE_METATYPE(catalogue::ReferenceKey)

namespace {

// What a message box showed, read while it was open.
struct ShownBox {
    // The defaults are set to fail the checks: pictures stays -1 and buttonIcon stays true unless
    // clickForMessageBox inspected an open box, which resets them to 0 and false before counting.
    bool opened = false;
    QString title;
    QString text;
    // The text as the box lays it out, with the line breaks it added.
    QString shownLines;
    Qt::TextFormat format = Qt::AutoText;
    // Labels showing a picture: an icon beside the text.
    int pictures = -1;
    QDialogButtonBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    // Every line of the text stands on one line of the box, none wrapped.
    bool linesWhole = false;
    // Measured against the available geometry of the screen the box is on, not the whole screen.
    bool fitsOnScreen = false;
    bool buttonIcon = true;
};

// A style that asks for icons on dialog buttons, as desktop themes on Linux do, so that a
// plain box has to keep its OK button bare by itself.
class IconButtonsStyle final : public QProxyStyle {
public:
    // Answers 1 only for the dialog-button-icon hint and hands every other hint to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Whether the message label is wide enough for each line it shows, none of them wrapped.
bool showsLinesWhole(const QLabel& label) {
    // Uses the label's own font, so the widths match what the label draws.
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.text().split(QLatin1Char('\n'));
    return !label.wordWrap() && std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) <= label.contentsRect().width();
    });
}

} // namespace

// Each case gets a freshly opened main window from init, and cleanup closes it, so no case sees
// another's chart, typing or focus.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void focusStartsInTheBirthdayBox();
    void birthdayTyping_data();
    void birthdayTyping();
    void birthdayPaste_data();
    void birthdayPaste();
    void calculateFillsTheChart();
    void emptyBirthdayShowsTheMessage();
    void referenceButtons_data();
    void referenceButtons();

private:
    // Clicks the named button, reads the modal box into a ShownBox while it is open, and returns
    // after whileModalOpen has closed it.
    ShownBox clickForMessageBox(std::string_view buttonName) const;

    // Opened in init and closed in cleanup for every case.
    test::MainWindowFixture main_;
};

void MainWindowTest::initTestCase() {
    // The empty-birthday case expects the message box to carry this same name as its title.
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle"));
    // Set once for the whole run, so every box in every case is built under a style that asks for
    // button icons.
    QApplication::setStyle(new IconButtonsStyle);
}

void MainWindowTest::init() {
    main_.open();
}

void MainWindowTest::cleanup() {
    main_.close();
}

ShownBox MainWindowTest::clickForMessageBox(std::string_view buttonName) const {
    ShownBox shown;
    shown.opened = test::whileModalOpen(
        [&] { QTest::mouseClick(main_.button(buttonName), Qt::LeftButton); },
        [&](QWidget& modal) {
            const auto* box = qobject_cast<MessageDialog*>(&modal);
            // A failing QVERIFY returns only from this inspecting lambda. The box is still closed,
            // and the fields not yet filled keep their failing defaults.
            QVERIFY(box);
            const auto* label =
                box->findChild<const QLabel*>(QLatin1String(MessageDialog::kTextName));
            const auto* buttons =
                box->findChild<const QDialogButtonBox*>(QLatin1String(MessageDialog::kButtonsName));
            QVERIFY(label && buttons);
            shown.title = box->windowTitle();
            // text is the message as given to the box, while shownLines is the label's text with
            // any breaks the box put in; referenceButtons compares the two.
            shown.text = box->message();
            shown.shownLines = label->text();
            shown.format = label->textFormat();
            // Counts every QLabel child holding a pixmap, not just the message label, so an icon
            // label anywhere in the box counts.
            shown.pictures = 0;
            for (const QLabel* any : box->findChildren<const QLabel*>()) {
                shown.pictures += any->pixmap().isNull() ? 0 : 1;
            }
            shown.modality = box->windowModality();
            shown.linesWhole = showsLinesWhole(*label);
            shown.fitsOnScreen = box->width() <= box->screen()->availableGeometry().width();
            shown.buttons = buttons->standardButtons();
            // Any button carrying an icon sets the flag. Under IconButtonsStyle the OK button gets
            // one unless the box removes it.
            shown.buttonIcon = false;
            for (QAbstractButton* boxButton : buttons->buttons()) {
                shown.buttonIcon |= !boxButton->icon().isNull();
            }
        });
    return shown;
}

void MainWindowTest::focusStartsInTheBirthdayBox() {
    // No click has happened yet, so the focus comes from the window itself, and the typed keys
    // must land in the birthday box.
    QCOMPARE(QApplication::focusWidget(), main_.birthday());
    main_.type(QStringLiteral("1985"));
    QCOMPARE(main_.birthday()->text(), QStringLiteral("1985"));
}

// Keys go in one at a time and each refused character is dropped alone. So "1985.10/23" keeps its
// eight digits, and a ninth digit is dropped by the eight-character limit.
void MainWindowTest::birthdayTyping_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("eight digits") << QStringLiteral("19851023") << QStringLiteral("19851023");
    QTest::newRow("a ninth digit is refused")
        << QStringLiteral("198510239") << QStringLiteral("19851023");
    QTest::newRow("letters and spaces are refused")
        << QStringLiteral("19a8 5Z") << QStringLiteral("1985");
    QTest::newRow("signs are refused") << QStringLiteral("-19+85") << QStringLiteral("1985");
    QTest::newRow("punctuation is refused")
        << QStringLiteral("1985.10/23") << QStringLiteral("19851023");
    // These count as digits to QChar::isDigit, yet the box must refuse every one of them and stay
    // empty.
    QTest::newRow("full-width digits are refused") << QStringLiteral("１９８５") << QString();
    QTest::newRow("Chinese is refused") << QStringLiteral("一九八五") << QString();
}

void MainWindowTest::birthdayTyping() {
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    main_.type(keys);
    QCOMPARE(main_.birthday()->text(), expected);
}

// Pasting differs from typing. Clipboard text holding any non-digit is refused whole ("85-10-23"
// leaves "19"), while an all-digit paste is cut to the limit: "1985" plus "102345" keeps "1023",
// giving "19851023".
void MainWindowTest::birthdayPaste_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits") << QString() << QStringLiteral("19851023")
                            << QStringLiteral("19851023");
    QTest::newRow("appended digits")
        << QStringLiteral("1985") << QStringLiteral("1023") << QStringLiteral("19851023");
    QTest::newRow("cut at eight characters")
        << QStringLiteral("1985") << QStringLiteral("102345") << QStringLiteral("19851023");
    QTest::newRow("a date with dashes is refused whole")
        << QStringLiteral("19") << QStringLiteral("85-10-23") << QStringLiteral("19");
    QTest::newRow("a minus sign is refused") << QString() << QStringLiteral("-1985") << QString();
    QTest::newRow("spaces are refused") << QString() << QStringLiteral(" 1985") << QString();
    QTest::newRow("full-width digits are refused")
        << QString() << QStringLiteral("１９８５") << QString();
}

void MainWindowTest::birthdayPaste() {
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    main_.type(before);
    // The clipboard is global, so each row sets it before pasting.
    QGuiApplication::clipboard()->setText(clipboard);
    // The shortcut goes through the window handle, as a real key press would, and reaches the
    // focused birthday box.
    QTest::keySequence(main_.window().windowHandle(), QKeySequence::Paste);
    QCOMPARE(main_.birthday()->text(), expected);
}

void MainWindowTest::calculateFillsTheChart() {
    // The coloured fields take typed digits; the calculation overwrites them.
    QTest::keyClicks(main_.field(engine::field::kDayMonthSum), QStringLiteral("9"));
    // Confirms the typed digit stuck, so the later match against the worked chart shows the
    // calculation replaced it.
    QCOMPARE(main_.field(engine::field::kDayMonthSum)->text(), QStringLiteral("9"));

    main_.type(QStringLiteral("19851023"));
    QTest::mouseClick(main_.button(kCalculateButton), Qt::LeftButton);
    QCOMPARE(main_.chartTexts(), test::workedChartTexts());
    // Calculating leaves the birthday box as typed.
    QCOMPARE(main_.birthday()->text(), QStringLiteral("19851023"));
}

void MainWindowTest::emptyBirthdayShowsTheMessage() {
    // A chart is filled first, so the final comparison shows an empty birthday leaves the previous
    // chart untouched rather than clearing it.
    main_.calculate(QStringLiteral("19851023"));
    const QStringList chart = main_.chartTexts();

    main_.birthday()->clear();
    const ShownBox shown = clickForMessageBox(kCalculateButton);
    QVERIFY(shown.opened);
    QCOMPARE(shown.text, QStringLiteral("请填入生日或日期"));
    QCOMPARE(shown.title, QStringLiteral("Orvelle"));
    QCOMPARE(shown.pictures, 0);
    QVERIFY(!shown.buttonIcon);
    // Exactly one OK button, no other standard buttons.
    QCOMPARE(shown.buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    QCOMPARE(shown.modality, Qt::ApplicationModal);
    QCOMPARE(main_.chartTexts(), chart);
}

void MainWindowTest::referenceButtons_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<ReferenceKey>("key");
    // The row tag and the buttonName value are the same UTF-8 string, the button's object name.
    const auto row = [](const char* name, ReferenceKey key) {
        QTest::newRow(name) << QString::fromUtf8(name) << key;
    };
    row("按钮_金", ReferenceKey::MetalIndustries);
    row("按钮_木", ReferenceKey::WoodIndustries);
    row("按钮_水", ReferenceKey::WaterIndustries);
    row("按钮_火", ReferenceKey::FireIndustries);
    row("按钮_土", ReferenceKey::EarthIndustries);
    row("按钮_五行与职业事业", ReferenceKey::CareerPairings);
    row("按钮_五行相生相克1", ReferenceKey::TripletPredictions);
    row("按钮_五行相生相克", ReferenceKey::GenerationCycles);
    row("按钮_五行对应的疾病", ReferenceKey::ElementDiseases);
    row("按钮_母体基因", ReferenceKey::MotherGenes);
}

void MainWindowTest::referenceButtons() {
    QFETCH(QString, buttonName);
    QFETCH(ReferenceKey, key);
    // The pin holds the expected title and a SHA-256 of the body, so only the hash of the text is
    // kept here.
    const test::ReferencePin& pin = test::referencePin(key);

    main_.calculate(QStringLiteral("19851023"));
    const QStringList chart = main_.chartTexts();
    // Kept alive across the loop because the string_view handed to clickForMessageBox points into
    // it.
    const QByteArray name = buttonName.toUtf8();

    // Pressing the button again shows the same box again.
    for (int press = 0; press < 2; ++press) {
        const ShownBox shown = clickForMessageBox(std::string_view(name.constData(), name.size()));
        QVERIFY(shown.opened);
        QCOMPARE(shown.title, toQString(pin.title));
        // The pin's hash is over CRLF line endings, so each '\n' the box shows is turned back into
        // "\r\n" before hashing; "a\nb" becomes "a\r\nb".
        const QByteArray shownBody =
            QString(shown.text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8();
        QCOMPARE(test::gbkSha256(std::string_view(shownBody.constData(), shownBody.size())),
                 std::string(pin.bodySha256));
        // Plain text, so each '\n' shows as a line break.
        QCOMPARE(shown.format, Qt::PlainText);
        QCOMPARE(shown.pictures, 0);
        QCOMPARE(shown.buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
        QVERIFY(!shown.buttonIcon);
        QCOMPARE(shown.modality, Qt::ApplicationModal);
        QVERIFY(shown.fitsOnScreen);
        // The tables keep their space-aligned columns. A one-line list too wide for the box
        // breaks only after its "//" separators: each line but the last ends with one.
        QVERIFY(shown.linesWhole);
        // Only texts without '\n', the one-line lists, get breaks from the box. Removing the
        // inserted breaks must give back the exact text, so the box added breaks and dropped
        // nothing: "a//b//c" may show as "a//b//\nc".
        if (!shown.text.contains(QLatin1Char('\n'))) {
            const QStringList lines = shown.shownLines.split(QLatin1Char('\n'));
            // Every one-line list must be broken at least once.
            QVERIFY2(lines.size() > 1, "the one-line lists are wider than the box");
            for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
                QVERIFY2(lines[line].endsWith(QStringLiteral("//")), qPrintable(lines[line]));
            }
            QCOMPARE(QString(shown.shownLines).remove(QLatin1Char('\n')), shown.text);
        }
    }
    // Reference boxes change neither the chart nor the birthday.
    QCOMPARE(main_.chartTexts(), chart);
    QCOMPARE(main_.birthday()->text(), QStringLiteral("19851023"));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
