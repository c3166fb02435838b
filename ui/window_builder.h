#pragma once

#include "ui/window_design.h"

#include "ui/qt_text.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string_view>

namespace orvelle::ui {

// Stops the program with a message naming the control: a window whose design lacks a control
// its code relies on is broken, and must not run on with a part silently missing.
[[noreturn]] void missingControl(std::string_view windowTitle, std::string_view name,
                                 const char* type);

// The controls a window design built, by their names in the design table.
class BuiltControls {
public:
    explicit BuiltControls(std::string_view windowTitle) : windowTitle_(windowTitle) {}

    void add(std::string_view name, QWidget& control) { controls_.emplace(name, &control); }

    // The control of that name and type; stops the program when the design has none.
    template <typename Widget> Widget& get(std::string_view name) const {
        const auto found = controls_.find(name);
        auto* control = found == controls_.end() ? nullptr : qobject_cast<Widget*>(found->second);
        if (control == nullptr) {
            missingControl(windowTitle_, name, Widget::staticMetaObject.className());
        }
        return *control;
    }

private:
    std::string_view windowTitle_;
    std::map<std::string_view, QWidget*, std::less<>> controls_;
};

// Gives the window its title, the frame all windows of the program share (fixed client size,
// title bar with minimise and close buttons, no maximise button), a place centred on its
// screen, and the controls of its design, each a child of its container. Returns what it built.
BuiltControls applyWindowDesign(QWidget& window, const WindowDesign& design);

// Connects the nine picker buttons 按钮11 to 按钮99 of a window, so that a click on the button
// of digit n calls show(n).
void connectPickerButtons(const BuiltControls& controls, QObject& context,
                          const std::function<void(int)>& show);

// Names the nine picker buttons for screen readers: the digit put into `pattern` at %1, since
// a caption such as "1" alone does not say what the button shows.
void namePickerButtons(const BuiltControls& controls, const QString& pattern);

// The control named in a design table, looked up in the window's widget tree, or null when
// there is none of that type; for code outside the window, such as tests and benchmarks.
template <typename Widget> Widget* findControl(const QObject& window, std::string_view name) {
    return window.findChild<Widget*>(toQString(name));
}

} // namespace orvelle::ui
