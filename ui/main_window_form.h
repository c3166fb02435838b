#pragma once

#include "engine/form.h"

#include <functional>
#include <map>
#include <string>

class QLineEdit;
class QWidget;

namespace orvelle::ui {

// The main window as the calculate command and the reference texts see it: its edit boxes
// addressed by their names, and plain message boxes.
class MainWindowForm final : public engine::Form {
public:
    explicit MainWindowForm(QWidget& window) : window_(window) {}

    // Empty for a name that no edit box of the window has.
    std::string fieldText(std::string_view fieldName) const override;
    // Shown at once, whether the box is enabled or not; the box's input filter and length limit
    // are for the user's typing only. A name without an edit box changes nothing.
    void setFieldText(std::string_view fieldName, std::string_view text) override;
    // Every box has one OK button and no icon, as style 0 asks, the only style the program
    // uses. Without a caption the box is titled with the application's name. The box never has
    // an owner: it is application-modal either way.
    int showMessageBox(std::string_view message, int style, std::optional<std::string_view> caption,
                       std::optional<engine::OwnerWindow> owner) override;

private:
    QLineEdit* field(std::string_view fieldName) const;

    QWidget& window_;
    // The window's edit boxes by name, gathered on first use: a calculation reads and writes
    // dozens of fields, and searching the widget tree for each one would dominate its cost.
    mutable std::map<std::string, QLineEdit*, std::less<>> fields_;
};

} // namespace orvelle::ui
