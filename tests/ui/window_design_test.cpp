// Holds the live windows against their design tables, row by row: every control exists once,
// under its container, with its place, size, caption, colours, font, alignment, state and
// input settings; and the windows share one fixed-size frame. A few facts of the main window
// are written out here as well, so that a fault in the table itself shows.

#include "engine/field_names.h"
#include "ui/analysis_window.h"
#include "ui/analysis_window_design.h"
#include "ui/diagram_window.h"
#include "ui/diagram_window_design.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"
#include "ui/multi_line_label.h"
#include "ui/plate_board.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>
#include <QtTest>

#include <array>
#include <map>
#include <memory>

using namespace orvelle::ui;

namespace {

// Checks three live windows against their design tables and against a few values written out by
// hand. initTestCase builds the main, analysis and diagram windows once and records each with its
// design and tag in subjects_, which every test then reads. The _data functions turn subjects_
// into test rows, one per window or one per design row, and carry indexes back into subjects_.
// controlsMatchDesign checks what every control has in common and hands the kind-specific checks
// to checkKind and its helpers. The hand-written tests use mapped geometry, the stacking order of
// children and rendered pixels, so they do not simply repeat the table.
const QColor kWhiteColour(255, 255, 255);

// The colour comes out opaque, because QColor's alpha defaults to 255, so it compares equal to
// palette colours set from the same Rgb.
QColor toColour(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The caption as a widget must show it: CR LF is one line break.
QString shownCaption(std::string_view caption) {
    // The explicit size means the view need not end in a NUL. "A\r\nB" becomes "A\nB", while a
    // lone CR is left as it is.
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

Qt::Alignment horizontal(Alignment alignment) {
    // Every alignment other than Centre is expected to show as left-aligned.
    return alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// What the whole-number filter must let through and refuse, typed or pasted alike.
struct FilterProbe {
    const char* text;
    bool accepted;
};
// Each text is validated with the cursor at its end, as if it had just been typed. The empty
// string must be Acceptable so that a box can be cleared.
const std::array<FilterProbe, 11> kFilterProbes = {{
    {"0123456789", true},
    {"", true},
    {"12a", false},
    {"-12", false},
    {"+12", false},
    {"1 2", false},
    {"1.5", false},
    {"1,5", false},
    {"１２", false}, // full-width digits
    {"١٢", false},   // Arabic-Indic digits, which \d would take
    {"十二", false},
}};

void checkFont(const QWidget& control, FontKind font) {
    // Default means the font QApplication gives this widget's class, so a widget with an
    // explicitly set font fails here.
    if (font == FontKind::Default) {
        QCOMPARE(control.font(), QApplication::font(&control));
        return;
    }
    const QFont actual = control.font();
    // The family list is compared in order, so Yahei comes first and the Noto family is its
    // fallback.
    QCOMPARE(actual.families(),
             QStringList({QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC")}));
    QCOMPARE(actual.pixelSize(), 12);
    QCOMPARE(actual.weight(), QFont::Normal);
    QVERIFY(!actual.italic());
    QVERIFY(!actual.underline());
}

// A box that is never disabled needs its colours only in the active and inactive states.
void checkEditColours(const QWidget& edit, Rgb text, bool canBeDisabled) {
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Text boxes are never disabled, so their disabled colours are left unchecked.
        if (group == QPalette::Disabled && !canBeDisabled) {
            continue;
        }
        QCOMPARE(edit.palette().color(group, QPalette::Text), toColour(text));
        // The background counts as part of the design: white in every state checked.
        QCOMPARE(edit.palette().color(group, QPalette::Base), kWhiteColour);
    }
}

void checkWholeNumberFilter(const QLineEdit& edit) {
    const QValidator* validator = edit.validator();
    QVERIFY(validator);
    for (const FilterProbe& probe : kFilterProbes) {
        QString text = QString::fromUtf8(probe.text);
        // validate takes both arguments by reference, so the copies here can be changed by the
        // validator without touching the probe.
        int position = static_cast<int>(text.size());
        const QValidator::State expected =
            probe.accepted ? QValidator::Acceptable : QValidator::Invalid;
        // Only Acceptable or Invalid can match the expectation, so a validator that answers
        // Intermediate fails in either case.
        QVERIFY2(validator->validate(text, position) == expected, probe.text);
    }
}

// Every case returns, so QFAIL is reached only by a ControlKind value that no case handles.
void checkKind(QWidget& control, const ControlRow& row) {
    switch (row.kind) {
    case ControlKind::GroupBox: {
        const auto* box = qobject_cast<QGroupBox*>(&control);
        QVERIFY(box);
        QCOMPARE(box->title(), shownCaption(row.caption));
        return;
    }
    case ControlKind::Panel: {
        // This is an exact class match, not a cast, because QLabel also derives from QFrame and
        // must not pass as a panel.
        QCOMPARE(control.metaObject(), &QFrame::staticMetaObject);
        const auto& panel = static_cast<QFrame&>(control);
        QCOMPARE(panel.frameShape(), QFrame::Box);
        QCOMPARE(panel.frameShadow(), QFrame::Plain);
        QCOMPARE(panel.lineWidth(), 1);
        QVERIFY(panel.autoFillBackground());
        QCOMPARE(panel.palette().color(QPalette::Window), kWhiteColour);
        return;
    }
    case ControlKind::Label:
    case ControlKind::MultiLineLabel: {
        const auto* label = qobject_cast<QLabel*>(&control);
        QVERIFY(label);
        // The MultiLineLabel subclass must appear exactly where the table asks for it, and nowhere
        // else among the labels.
        QCOMPARE(qobject_cast<MultiLineLabel*>(&control) != nullptr,
                 row.kind == ControlKind::MultiLineLabel);
        QCOMPARE(label->text(), shownCaption(row.caption));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->wordWrap());
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::WindowText), toColour(row.colour));
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, horizontal(row.alignment));
        return;
    }
    case ControlKind::LineEdit: {
        const auto* edit = qobject_cast<QLineEdit*>(&control);
        QVERIFY(edit);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(edit->hasFrame());
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, horizontal(row.alignment));
        checkEditColours(*edit, row.colour, true);
        // A maxLength of zero or less in the table means no limit of its own, which leaves
        // QLineEdit's default of 32767.
        QCOMPARE(edit->maxLength(), row.maxLength > 0 ? row.maxLength : 32767);
        if ((row.flags & kWholeNumber) != 0) {
            checkWholeNumberFilter(*edit);
        } else {
            QVERIFY(!edit->validator());
        }
        return;
    }
    case ControlKind::TextBox: {
        const auto* box = qobject_cast<QPlainTextEdit*>(&control);
        QVERIFY(box);
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        checkEditColours(*box, row.colour, false);
        return;
    }
    case ControlKind::Button: {
        const auto* button = qobject_cast<QPushButton*>(&control);
        QVERIFY(button);
        QCOMPARE(button->text(), shownCaption(row.caption));
        QVERIFY(button->icon().isNull());
        return;
    }
    case ControlKind::Board:
        QVERIFY(qobject_cast<PlateBoard*>(&control));
        return;
    }
    QFAIL("a kind of control without a check");
}

} // namespace

// Each private slot runs as a test, in declaration order. Those with a _data partner run once per
// row that the partner adds.
class WindowDesignTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFrame_data();
    void windowFrame();
    void controlsMatchDesign_data();
    void controlsMatchDesign();
    void chartFieldColours_data();
    void chartFieldColours();
    void mainWindowControlsSpanTheirArea();
    void panelsLieBeneathWhatIsDrawnOnThem();
    void chartFieldsInsidePanelsLineUpWithTheirNeighbours();
    void multiLineCaptionsFitTheirRectangles();
    void yaheiStandsInWithAnInstalledCjkSans();

private:
    // tag names the test row, design is the table the window was built from, and window points
    // into one of the unique_ptr members below without owning it.
    struct Subject {
        const char* tag;
        const WindowDesign* design;
        QWidget* window;
    };

    void addRowsPerWindow();

    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<AnalysisWindow> analysisWindow_;
    std::unique_ptr<DiagramWindow> diagramWindow_;
    // Value-initialized to null pointers until initTestCase fills it. The _data functions depend
    // on that having happened first.
    std::array<Subject, 3> subjects_{};
};

void WindowDesignTest::initTestCase() {
    mainWindow_ = std::make_unique<MainWindow>();
    analysisWindow_ = std::make_unique<AnalysisWindow>();
    diagramWindow_ = std::make_unique<DiagramWindow>();
    subjects_ = {{
        {"main", &kMainWindowDesign, mainWindow_.get()},
        {"analysis", &kAnalysisWindowDesign, analysisWindow_.get()},
        {"diagram", &kDiagramWindowDesign, diagramWindow_.get()},
    }};
}

void WindowDesignTest::addRowsPerWindow() {
    QTest::addColumn<int>("subject");
    for (int i = 0; i < static_cast<int>(subjects_.size()); ++i) {
        // The row carries only an index into subjects_, because QtTest rows cannot hold the struct
        // itself.
        QTest::newRow(subjects_[static_cast<std::size_t>(i)].tag) << i;
    }
}

void WindowDesignTest::windowFrame_data() {
    addRowsPerWindow();
}

void WindowDesignTest::windowFrame() {
    QFETCH(int, subject);
    const Subject& s = subjects_[static_cast<std::size_t>(subject)];
    QWidget& window = *s.window;
    QCOMPARE(window.windowTitle(), toQString(s.design->title));
    QVERIFY(window.isWindow());
    // The window must have no parent, otherwise its frame and its flags would follow its parent.
    QVERIFY(!window.parentWidget());

    const QSize client(s.design->clientWidth, s.design->clientHeight);
    // Setting size, minimum and maximum to the same client size makes the window impossible to
    // resize.
    QCOMPARE(window.size(), client);
    QCOMPARE(window.minimumSize(), client);
    QCOMPARE(window.maximumSize(), client);
    // The window must not set a font of its own, so its controls inherit the application font
    // unless a row says otherwise.
    QVERIFY(!window.testAttribute(Qt::WA_SetFont));

    // Every control lies inside the client area.
    for (const ControlRow& row : s.design->controls) {
        // Only rows placed directly on the window are checked here. Positions of nested rows count
        // from their container.
        if (row.parent.empty()) {
            QVERIFY2(window.rect().contains(QRect(row.x, row.y, row.width, row.height)),
                     row.name.data());
        }
    }

    const Qt::WindowFlags flags = window.windowFlags();
    // The type bits alone must be Window, not Dialog or Tool. The full flag set must equal the
    // main window's, which is trivially true for the main row itself.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags, mainWindow_->windowFlags());
}

void WindowDesignTest::controlsMatchDesign_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(subjects_.size()); ++i) {
        const Subject& s = subjects_[static_cast<std::size_t>(i)];
        for (int r = 0; r < static_cast<int>(s.design->controls.size()); ++r) {
            const std::string_view name = s.design->controls[static_cast<std::size_t>(r)].name;
            // The row names read like "main/分组框1", so a failure points straight at the window and
            // the control.
            QTest::addRow("%s/%.*s", s.tag, static_cast<int>(name.size()), name.data()) << i << r;
        }
    }
}

void WindowDesignTest::controlsMatchDesign() {
    QFETCH(int, subject);
    QFETCH(int, row);
    const Subject& s = subjects_[static_cast<std::size_t>(subject)];
    const ControlRow& design = s.design->controls[static_cast<std::size_t>(row)];

    // The search is recursive and goes by object name, so a size of 1 also proves that no two
    // controls share a name.
    const QList<QWidget*> named = s.window->findChildren<QWidget*>(toQString(design.name));
    QCOMPARE(named.size(), 1);
    QWidget& control = *named.front();

    QWidget* container =
        design.parent.empty() ? s.window : &requireControl<QWidget>(*s.window, design.parent);
    QCOMPARE(control.parentWidget(), container);
    // Positions count from the container's inner corner: inside a panel's border.
    const auto* panel = qobject_cast<const QFrame*>(container);
    // For a frame container that is not a group box, the border is its frameWidth. For example, a
    // one-pixel Box panel puts a row at (4, 4) at (5, 5).
    const int border =
        panel && !qobject_cast<const QGroupBox*>(container) ? panel->frameWidth() : 0;
    QCOMPARE(control.geometry(),
             QRect(design.x + border, design.y + border, design.width, design.height));
    QVERIFY(control.isVisibleTo(s.window));
    QCOMPARE(control.isEnabled(), (design.flags & kDisabled) == 0);
    checkFont(control, design.font);
    // A failed QCOMPARE inside checkFont returns only from checkFont, so the test has to stop here
    // before checkKind adds more failures.
    if (QTest::currentTestFailed()) {
        return;
    }
    checkKind(control, design);
}

// The text colours of the chart as the window was drawn, written out here rather than taken from
// the design table the window is built from: the root number red, the four sums and outer
// numbers around it magenta, every other field black.
void WindowDesignTest::chartFieldColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    namespace field = orvelle::engine::field;
    const QColor magenta(255, 0, 255);
    const std::map<std::string_view, QColor> coloured = {{field::kDayMonthSum, magenta},
                                                         {field::kYearSum, magenta},
                                                         {field::kRootNumber, QColor(255, 0, 0)},
                                                         {field::kOuterP, magenta},
                                                         {field::kOuterQ, magenta}};
    // A field missing from the map is expected to be black, so adding a coloured field means
    // adding it to this map.
    for (const std::string_view name : field::kChartFields) {
        const auto found = coloured.find(name);
        QTest::newRow(name.data())
            << toQString(name) << (found == coloured.end() ? QColor(0, 0, 0) : found->second);
    }
}

void WindowDesignTest::chartFieldColours() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    // The UTF-8 copy outlives the string_view built on it for the whole of this function.
    const QByteArray utf8 = name.toUtf8();
    const auto& edit =
        requireControl<QLineEdit>(*mainWindow_, std::string_view(utf8.constData(), utf8.size()));
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Text), colour);
    QCOMPARE(edit.palette().color(QPalette::Inactive, QPalette::Text), colour);
}

// The controls on the main window fill (8, 8) to (552, 432) of its client area exactly, again
// written out here rather than taken from the design table.
void WindowDesignTest::mainWindowControlsSpanTheirArea() {
    // A default QRect is null, and uniting a null rect with another gives the other, so span
    // starts from the first child.
    QRect span;
    // Only direct children count. Controls inside group boxes and panels are already covered by
    // their container's rectangle.
    for (const QWidget* control : mainWindow_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        span |= control->geometry();
    }
    // A QRect's bottom-right corner is inclusive, so the far corner (552, 432) is exclusive. That
    // gives a 544 × 424 rectangle.
    QCOMPARE(span, QRect(QPoint(8, 8), QPoint(552, 432) - QPoint(1, 1)));
}

// The cup's fields line up across containers only when the panels' borders are counted: n stands
// above q, o above r, and o at the height of s, t, u and v.
void WindowDesignTest::chartFieldsInsidePanelsLineUpWithTheirNeighbours() {
    QWidget& window = *mainWindow_;
    const auto place = [&window](std::string_view name) {
        const auto& field = requireControl<QWidget>(window, name);
        // Mapping the origin to window coordinates adds every container offset and panel border
        // along the way.
        return QRect(field.mapTo(&window, QPoint()), field.size());
    };
    namespace field = orvelle::engine::field;
    QCOMPARE(place(field::kYearSum).left(), place(field::kOuterQ).left());
    QCOMPARE(place(field::kRootNumber).left(), place(field::kOuterR).left());
    for (const auto outer : {field::kOuterS, field::kOuterT, field::kOuterU, field::kOuterV}) {
        QCOMPARE(place(field::kRootNumber).top(), place(outer).top());
    }
}

void WindowDesignTest::panelsLieBeneathWhatIsDrawnOnThem() {
    for (const Subject& s : subjects_) {
        for (const ControlRow& row : s.design->controls) {
            if (row.kind != ControlKind::Panel) {
                continue;
            }
            QWidget* panel = &requireControl<QWidget>(*s.window, row.name);
            // Stacking follows the order of the siblings: the later one lies above.
            const QObjectList siblings = panel->parentWidget()->children();
            const qsizetype panelIndex = siblings.indexOf(panel);
            for (qsizetype i = 0; i < panelIndex; ++i) {
                const auto* below = qobject_cast<QWidget*>(siblings[i]);
                // An exact class match again, so a label lying under a panel still counts as a
                // fault.
                const bool isPanel = below && below->metaObject() == &QFrame::staticMetaObject;
                QVERIFY2(!below || isPanel || !below->geometry().intersects(panel->geometry()),
                         qPrintable(below->objectName() + QStringLiteral(" lies beneath ") +
                                    panel->objectName()));
            }
        }
    }

    // The date-group panel and the letter-column panel are the group box's bottom-most controls.
    QWidget* groupBox = &requireControl<QWidget>(*mainWindow_, "分组框1");
    QStringList bottomUp;
    for (QObject* child : groupBox->children()) {
        if (child->isWidgetType()) {
            bottomUp << child->objectName();
        }
    }
    QCOMPARE(bottomUp.mid(0, 2),
             QStringList({QStringLiteral("图片框2"), QStringLiteral("图片框5")}));
}

void WindowDesignTest::multiLineCaptionsFitTheirRectangles() {
    for (const ControlRow& row : kMainWindowDesign.controls) {
        if (row.kind != ControlKind::MultiLineLabel) {
            continue;
        }
        QWidget* label = &requireControl<QWidget>(*mainWindow_, row.name);
        // The image is premultiplied and filled transparent, so only pixels that the label paints
        // get a nonzero alpha.
        QImage ink(label->size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        // DrawWindowBackground is left out, so the only pixels painted are the label's own
        // drawing.
        label->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);

        // Bands of pixel rows with ink, top to bottom: one per line of text where blank lines
        // keep the lines apart.
        int bands = 0;
        bool inBand = false;
        bool inkOnBottomRow = false;
        for (int y = 0; y < ink.height(); ++y) {
            bool rowHasInk = false;
            for (int x = 0; x < ink.width() && !rowHasInk; ++x) {
                rowHasInk = qAlpha(ink.pixel(x, y)) != 0;
            }
            // A band is counted where ink starts after a blank pixel row. For example, the rows 0
            // 1 1 0 1 give two bands.
            bands += rowHasInk && !inBand ? 1 : 0;
            inBand = rowHasInk;
            // This is overwritten on every row, so after the loop it only says whether the last
            // row had ink.
            inkOnBottomRow = rowHasInk && y == ink.height() - 1;
        }
        // A line cut off at the bottom edge would leave ink on the last row.
        QVERIFY2(!inkOnBottomRow, row.name.data());

        // For "A\n\nB", the lines are A, empty and B: textLines is 2, and linesApart stays true
        // because B follows an empty line.
        const QStringList lines = shownCaption(row.caption).split(QLatin1Char('\n'));
        bool linesApart = true;
        qsizetype textLines = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines[i].isEmpty()) {
                ++textLines;
                // Two adjacent text lines may leave no blank pixel row between them, so the band
                // count is compared only when blank lines separate every text line.
                linesApart = linesApart && (i == 0 || lines[i - 1].isEmpty());
            }
        }
        if (linesApart) {
            QVERIFY2(bands == textLines, row.name.data());
        }
    }
}

void WindowDesignTest::yaheiStandsInWithAnInstalledCjkSans() {
    const auto* label = &requireControl<QWidget>(*mainWindow_, "透明标签27");
    // QFontInfo gives the family that was actually matched, which may differ from the family the
    // font asked for.
    const QFontInfo resolved(label->font());
    const QStringList acceptable = {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"),
                                    QStringLiteral("Noto Sans CJK SC")};
    QVERIFY2(acceptable.contains(resolved.family()), qPrintable(resolved.family()));
    QCOMPARE(resolved.pixelSize(), 12);
}

// QTEST_MAIN creates the QApplication before the test object, and every window needs it before it
// can be built.
QTEST_MAIN(WindowDesignTest)
#include "window_design_test.moc"
