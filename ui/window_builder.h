#pragma once

#include "ui/window_design.h"

#include <QWidget>

namespace orvelle::ui {

// Gives the window its title, the frame all windows of the program share (fixed client size,
// title bar with minimise and close buttons, no maximise button), a place centred on its
// screen, and the controls of its design, each a child of its container.
void applyWindowDesign(QWidget& window, const WindowDesign& design);

} // namespace orvelle::ui
