#pragma once

#include "ui/scheme_colours.h"
#include "ui/window_design.h"

#include <span>

class QWidget;

namespace orvelle::ui {

// The desktop's scheme as the platform theme reports it through the application palette: dark
// when the window colour is darker than the text drawn on it.
ColourScheme desktopColourScheme();

// Gives one control built from its design row the colours the scheme shows it in.
void applyRowColours(QWidget& control, const ControlRow& row, ColourScheme scheme);

// Gives the window's controls the desktop's colours now and again whenever the desktop's palette
// changes while the window is open; going back to a light scheme restores the light design
// exactly.
void followDesktopColourScheme(QWidget& window, std::span<const ControlRow> rows);

} // namespace orvelle::ui
