#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The vocabulary of a window design: one row per control, in creation order. Creation order
// is also the stacking order (a later control lies above an earlier one), so panels come
// before whatever is drawn on them. It is the keyboard focus order too, unless the window sets
// its own, as the main window does.
namespace orvelle::ui {

enum class ControlKind {
    GroupBox,       // captioned frame that contains controls
    Panel,          // white panel with a thin border, drawn beneath or around controls
    Label,          // transparent one-line caption
    MultiLineLabel, // transparent caption broken at every line break
    LineEdit,       // one-line edit box
    TextBox,        // multi-line, word-wrapped edit box with a vertical scroll bar
    Button,         // push button
    Board,          // drawing board that shows a JPEG picture
};

enum class FontKind {
    Default, // the toolkit's default font
    YaHei,   // Microsoft YaHei (or an installed CJK sans) at 12 pixels, regular
};

enum class Alignment { Left, Centre };

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// Input and state settings, combined with |.
enum ControlFlag : unsigned {
    kNoFlags = 0,
    kDisabled = 1U << 0,    // takes neither focus nor keystrokes; the program still sets it
    kWholeNumber = 1U << 1, // typed and pasted text must be digits 0-9 only
};

struct ControlRow {
    std::string_view name; // the widget's objectName
    ControlKind kind;
    std::string_view parent; // empty: the window's client area
    int x;
    int y;
    int width;
    int height;
    FontKind font;
    Rgb colour;               // text colour of labels and edit boxes
    Alignment alignment;      // horizontal alignment of labels and edit boxes
    std::string_view caption; // UTF-8; CR LF marks a line break
    unsigned flags = kNoFlags;
    int maxLength = 0; // characters the user may enter; 0 for no limit
};

// A window: its title, the fixed size of its client area and its controls.
struct WindowDesign {
    std::string_view title;
    int clientWidth;
    int clientHeight;
    std::span<const ControlRow> controls;
};

// The nine picker buttons of the secondary windows, named by their digit written twice; the
// button at index i picks number i + 1.
inline constexpr std::array<std::string_view, 9> kPickerButtonNames = {
    "按钮11", "按钮22", "按钮33", "按钮44", "按钮55", "按钮66", "按钮77", "按钮88", "按钮99"};

} // namespace orvelle::ui
