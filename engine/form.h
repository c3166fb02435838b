#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvelle::engine {

// Message-box style 0: one OK button, no icon.
inline constexpr int kMessageBoxOk = 0;
// What a message box returns when its OK button closes it.
inline constexpr int kMessageBoxResultOk = 1;

// An opaque handle to a window that owns a message box; the form decides what it means.
struct OwnerWindow {
    const void* handle = nullptr;
};

// The whole of what the chart logic needs of a window: read and set the text of a field
// addressed by its name, and show a blocking message box. Texts are UTF-8.
class Form {
public:
    virtual ~Form() = default;

    virtual std::string fieldText(std::string_view fieldName) const = 0;
    virtual void setFieldText(std::string_view fieldName, std::string_view text) = 0;
    // Waits until the user closes the box and returns the button pressed.
    virtual int showMessageBox(std::string_view message, int style,
                               std::optional<std::string_view> caption = std::nullopt,
                               std::optional<OwnerWindow> owner = std::nullopt) = 0;
};

// A field's text by the field's name: all that the chart's explanations and its text copy read.
using FieldReader = std::function<std::string(std::string_view fieldName)>;

// The fields of `form`, which must outlive the reader.
inline FieldReader fieldReaderOf(const Form& form) {
    return [&form](std::string_view name) { return form.fieldText(name); };
}

} // namespace orvelle::engine
