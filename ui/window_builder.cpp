#include "ui/window_builder.h"

#include "ui/caption_frame.h"
#include "ui/desktop_colour_scheme.h"
#include "ui/multi_line_label.h"
#include "ui/plate_board.h"
#include "ui/qt_text.h"
#include "ui/yahei_font.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

#include <map>

namespace orvelle::ui {
namespace {

Qt::Alignment horizontalAlignment(Alignment alignment) {
    return alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// The whole-number filter: digits 0-9 only, spelled out because \d matched by Unicode properties
// would also take full-width and other scripts' digits. A date takes no sign, so the minus sign
// is refused too. QLineEdit applies the validator to pasted text as to typed text: a paste is
// first cut to the room the length limit leaves, and what remains is refused whole unless every
// character passes. One validator, made when the first box needs it, serves every
// whole-number box of the window.
class WholeNumberValidator {
public:
    explicit WholeNumberValidator(QWidget& window) : window_(window) {}

    QValidator* get() {
        if (!validator_) {
            validator_ = new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), &window_);
        }
        return validator_;
    }

private:
    QWidget& window_;
    QValidator* validator_ = nullptr;
};

QWidget* makePanel(QWidget* container) {
    auto* panel = new QFrame(container);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    return panel;
}

// A caption drawn straight onto whatever lies beneath: no background, its own colour, spaces and
// line breaks kept as written. One-line captions sit in the middle of their rectangle, tables of
// several lines start at its top.
QWidget* makeLabel(const ControlRow& row, QWidget* container) {
    const bool multiLine = row.kind == ControlKind::MultiLineLabel;
    QLabel* label = multiLine ? new MultiLineLabel(container) : new QLabel(container);
    label->setTextFormat(Qt::PlainText);
    label->setText(toDisplayText(row.caption));
    label->setAlignment(horizontalAlignment(row.alignment) |
                        (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(false);
    label->setAutoFillBackground(false);
    return label;
}

QWidget* makeLineEdit(const ControlRow& row, QWidget* container,
                      WholeNumberValidator& wholeNumbers) {
    auto* edit = new QLineEdit(container);
    edit->setAlignment(horizontalAlignment(row.alignment) | Qt::AlignVCenter);
    if ((row.flags & kWholeNumber) != 0) {
        edit->setValidator(wholeNumbers.get());
    }
    if (row.maxLength > 0) {
        edit->setMaxLength(row.maxLength);
    }
    return edit;
}

QWidget* makeTextBox(QWidget* container) {
    auto* box = new QPlainTextEdit(container);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Chinese runs have no spaces to break at, and no line may run past the right edge.
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    return box;
}

QWidget* makeButton(const ControlRow& row, QWidget* container) {
    auto* button = new QPushButton(toQString(row.caption), container);
    // No button is a default button: Enter never clicks one that lacks focus, and every button
    // draws alike in every window.
    button->setAutoDefault(false);
    return button;
}

QWidget* makeControl(const ControlRow& row, QWidget* container,
                     WholeNumberValidator& wholeNumbers) {
    switch (row.kind) {
    case ControlKind::GroupBox:
        return new CaptionFrame(toQString(row.caption), container);
    case ControlKind::Panel:
        return makePanel(container);
    case ControlKind::Label:
    case ControlKind::MultiLineLabel:
        return makeLabel(row, container);
    case ControlKind::LineEdit:
        return makeLineEdit(row, container, wholeNumbers);
    case ControlKind::TextBox:
        return makeTextBox(container);
    case ControlKind::Button:
        return makeButton(row, container);
    case ControlKind::Board:
        return new PlateBoard(container);
    }
    return new QWidget(container);
}

// Where a control's children are placed from: a panel's thin border lies outside the area its
// children are measured in, while the window and the group box measure from their own corner.
struct Container {
    QWidget* widget;
    QPoint innerCorner;
};

Container containerOf(QWidget* control, ControlKind kind) {
    if (kind == ControlKind::Panel) {
        const int border = static_cast<QFrame*>(control)->frameWidth();
        return {control, QPoint(border, border)};
    }
    return {control, QPoint()};
}

void buildControls(QWidget& window, std::span<const ControlRow> rows) {
    WholeNumberValidator wholeNumbers(window);
    std::map<std::string_view, Container> containers;
    for (const ControlRow& row : rows) {
        const auto found = containers.find(row.parent);
        const Container container =
            found != containers.end() ? found->second : Container{&window, QPoint()};
        QWidget* control = makeControl(row, container.widget, wholeNumbers);
        applyRowColours(*control, row, ColourScheme::Light);
        control->setObjectName(toQString(row.name));
        control->setGeometry(
            QRect(row.x, row.y, row.width, row.height).translated(container.innerCorner));
        if (row.font == FontKind::YaHei) {
            control->setFont(yaheiFont());
        }
        control->setEnabled((row.flags & kDisabled) == 0);
        containers.emplace(row.name, containerOf(control, row.kind));
    }
}

} // namespace

void missingControl(const QWidget& window, std::string_view name, const char* type) {
    qFatal("The design of window \"%s\" has no %s named \"%.*s\"",
           qUtf8Printable(window.windowTitle()), type, static_cast<int>(name.size()), name.data());
}

void applyWindowDesign(QWidget& window, const WindowDesign& design) {
    window.setWindowTitle(toQString(design.title));
    // The main window's title ends in five spaces, as the program's title bar always has; a
    // screen reader would read them out, so the accessible name leaves them off.
    window.setAccessibleName(toQString(design.title).trimmed());
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    const QSize clientSize(design.clientWidth, design.clientHeight);
    window.setFixedSize(clientSize);
    if (const QScreen* screen = window.screen()) {
        const QRect place(QPoint(), clientSize);
        window.move(screen->availableGeometry().center() - place.center());
    }
    buildControls(window, design.controls);
    followDesktopColourScheme(window, design.controls);
}

void namePickerButtons(const QWidget& window, const QString& pattern) {
    for (int digit = 1; digit <= static_cast<int>(kPickerButtonNames.size()); ++digit) {
        const auto name = kPickerButtonNames[static_cast<std::size_t>(digit - 1)];
        requireControl<QPushButton>(window, name).setAccessibleName(pattern.arg(digit));
    }
}

void connectPickerButtons(QWidget& window, const std::function<void(int)>& show) {
    for (int digit = 1; digit <= static_cast<int>(kPickerButtonNames.size()); ++digit) {
        const auto name = kPickerButtonNames[static_cast<std::size_t>(digit - 1)];
        QObject::connect(&requireControl<QPushButton>(window, name), &QPushButton::clicked, &window,
                         [show, digit] { show(digit); });
    }
}

} // namespace orvelle::ui
