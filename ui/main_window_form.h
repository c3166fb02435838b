#pragma once

#include "engine/field_names.h"
#include "engine/form.h"

#include <array>
#include <string_view>

class QLineEdit;

namespace orvelle::ui {

// The eighteen chart fields of the main window, in the order of engine::field::kChartFields.
using ChartFieldEdits = std::array<QLineEdit*, engine::field::kChartFields.size()>;

// The main window as the calculate command and the reference texts see it: its edit boxes
// addressed by their names, and plain message boxes.
class MainWindowForm final : public engine::Form {
public:
    MainWindowForm(QLineEdit& birthday, const ChartFieldEdits& chartFields);

    std::string fieldText(std::string_view fieldName) const override;
    // Shown at once, whether the box is enabled or not; the box's input filter and length limit
    // are for the user's typing only.
    void setFieldText(std::string_view fieldName, std::string_view text) override;
    // Every box has one OK button and no icon, as style 0 asks, the only style the program
    // uses. Without a caption the box is titled with the application's name. The box never has
    // an owner: it is application-modal either way.
    int showMessageBox(std::string_view message, int style, std::optional<std::string_view> caption,
                       std::optional<engine::OwnerWindow> owner) override;

private:
    // The edit box of that name; stops the program for a name the window does not have.
    QLineEdit& field(std::string_view fieldName) const;

    QLineEdit& birthday_;
    ChartFieldEdits chartFields_;
};

} // namespace orvelle::ui
