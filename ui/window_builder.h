#pragma once

#include "ui/window_design.h"

#include "ui/qt_text.h"

#include <QWidget>

#include <functional>
#include <string_view>

namespace orvelle::ui {

// Stops the program with a message naming the control: a window whose design lacks a control
// its code relies on is broken, and must not run on with a part silently missing.
[[noreturn]] void missingControl(const QWidget& window, std::string_view name, const char* type);

// The control of that name (its name in the design table) and type in the window's widget
// tree; stops the program when there is none. Windows resolve the controls their code uses
// once, when they are built; tests and benchmarks reach controls through it too.
template <typename Widget> Widget& requireControl(const QWidget& window, std::string_view name) {
    auto* control = window.findChild<Widget*>(toQString(name));
    if (control == nullptr) {
        missingControl(window, name, Widget::staticMetaObject.className());
    }
    return *control;
}

// Gives the window its title, the frame all windows of the program share (fixed client size,
// title bar with minimise and close buttons, no maximise button), a place centred on its
// screen, and the controls of its design, each a child of its container and named as in the
// design.
void applyWindowDesign(QWidget& window, const WindowDesign& design);

// Connects the nine picker buttons 按钮11 to 按钮99 of a window, so that a click on the button
// of digit n calls show(n).
void connectPickerButtons(QWidget& window, const std::function<void(int)>& show);

// Names the nine picker buttons for screen readers: the digit put into `pattern` at %1, since
// a caption such as "1" alone does not say what the button shows.
void namePickerButtons(const QWidget& window, const QString& pattern);

} // namespace orvelle::ui
