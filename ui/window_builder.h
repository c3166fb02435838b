#pragma once

#include "ui/window_design.h"

#include <QWidget>

#include <functional>

namespace orvelle::ui {

// Gives the window its title, the frame all windows of the program share (fixed client size,
// title bar with minimise and close buttons, no maximise button), a place centred on its
// screen, and the controls of its design, each a child of its container.
void applyWindowDesign(QWidget& window, const WindowDesign& design);

// Connects the nine picker buttons 按钮11 to 按钮99 of a window, so that a click on the button
// of digit n calls show(n).
void connectPickerButtons(QWidget& window, const std::function<void(int)>& show);

} // namespace orvelle::ui
