#include "ui/desktop_colour_scheme.h"

#include "ui/analysis_window_design.h"
#include "ui/diagram_window_design.h"
#include "ui/main_window_design.h"
#include "ui/window_builder.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <utility>
#include <vector>

namespace orvelle::ui {

static_assert(everyColourHasADarkVariant(kMainWindowControls));
static_assert(everyColourHasADarkVariant(kAnalysisWindowControls));
static_assert(everyColourHasADarkVariant(kDiagramWindowControls));

namespace {

QColor toQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// Gives back whatever colours were set before, so a control switched between schemes ends up
// exactly as one built in the scheme would be.
void forgetOwnColours(QWidget& control) {
    if (control.testAttribute(Qt::WA_SetPalette)) {
        control.setPalette(QPalette());
    }
}

// Edit boxes show their ground and the row's text colour in every state: a disabled chart field
// still shows the value written into it as clearly as an enabled one.
//
// The palette is set only where the style's own colours differ. A widget with a palette of its
// own makes the style cache its pictures (scroll bars, frames) under a key no later widget
// shares, so a window opened again and again would keep adding to that cache.
void setEditColours(QWidget& edit, Rgb textColour, bool canBeDisabled, ColourScheme scheme) {
    QPalette palette = edit.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (group == QPalette::Disabled && !canBeDisabled) {
            continue;
        }
        palette.setColor(group, QPalette::Base, toQColor(inScheme(kGround, scheme)));
        palette.setColor(group, QPalette::Text, toQColor(inScheme(textColour, scheme)));
    }
    if (palette != edit.palette()) {
        edit.setPalette(palette);
    }
}

void setPanelColours(QWidget& panel, ColourScheme scheme) {
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, toQColor(inScheme(kGround, scheme)));
    palette.setColor(QPalette::WindowText, toQColor(inScheme(kPanelBorder, scheme)));
    panel.setPalette(palette);
}

void setLabelColour(QWidget& label, Rgb colour, ColourScheme scheme) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, toQColor(inScheme(colour, scheme)));
    label.setPalette(palette);
}

// Watches the window for changes of the application palette, the way a desktop's change of
// scheme reaches the program.
class SchemeFollower final : public QObject {
public:
    SchemeFollower(QWidget& window, std::span<const ControlRow> rows) : QObject(&window) {
        for (const ControlRow& row : rows) {
            controls_.push_back({&requireControl<QWidget>(window, row.name), &row});
        }
        window.installEventFilter(this);
    }

    void follow() {
        const ColourScheme scheme = desktopColourScheme();
        if (scheme == shown_) {
            return;
        }
        for (const auto& [control, row] : controls_) {
            forgetOwnColours(*control);
            applyRowColours(*control, *row, scheme);
        }
        shown_ = scheme;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ApplicationPaletteChange) {
            follow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Each control with the design row it was built from; the window owns the controls.
    std::vector<std::pair<QWidget*, const ControlRow*>> controls_;
    // The controls are built in the light design.
    ColourScheme shown_ = ColourScheme::Light;
};

} // namespace

Rgb inScheme(Rgb light, ColourScheme scheme) {
    if (scheme == ColourScheme::Light) {
        return light;
    }
    for (const SchemeColour& colour : kDarkVariants) {
        if (colour.light == light) {
            return colour.dark;
        }
    }
    qFatal("The colour (%d, %d, %d) has no dark variant", light.red, light.green, light.blue);
}

ColourScheme desktopColourScheme() {
    const QPalette palette = QApplication::palette();
    return palette.color(QPalette::Window).lightness() <
                   palette.color(QPalette::WindowText).lightness()
               ? ColourScheme::Dark
               : ColourScheme::Light;
}

void applyRowColours(QWidget& control, const ControlRow& row, ColourScheme scheme) {
    switch (row.kind) {
    case ControlKind::Panel:
        setPanelColours(control, scheme);
        return;
    case ControlKind::Label:
    case ControlKind::MultiLineLabel:
        setLabelColour(control, row.colour, scheme);
        return;
    case ControlKind::LineEdit:
        setEditColours(control, row.colour, true, scheme);
        return;
    case ControlKind::TextBox:
        setEditColours(control, row.colour, (row.flags & kDisabled) != 0, scheme);
        return;
    case ControlKind::GroupBox:
    case ControlKind::Button:
    case ControlKind::Board:
        // Drawn in the desktop's own colours; the board shows white pages in either scheme.
        return;
    }
}

void followDesktopColourScheme(QWidget& window, std::span<const ControlRow> rows) {
    (new SchemeFollower(window, rows))->follow();
}

} // namespace orvelle::ui
