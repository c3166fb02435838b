#pragma once

#include "ui/window_design.h"

#include <array>

// The root-number analysis window: one long text in a scrolling box and the nine buttons that
// pick the main number it is about.
namespace orvelle::ui {

// The controls span (2, 4)-(682, 488): the right edge mirrors the 2-pixel left margin, and the
// button row keeps 8 pixels below it, as the main window does, rather than touching the frame.
inline constexpr int kAnalysisClientWidth = 684;
inline constexpr int kAnalysisClientHeight = 496;

inline constexpr std::string_view kAnalysisTextBox = "编辑框_内容";

// clang-format off
inline constexpr auto kAnalysisWindowControls = [] {
    using enum ControlKind;
    using enum FontKind;
    using enum Alignment;
    return std::to_array<ControlRow>({
        // name, kind, container, x, y, width, height, font, colour, alignment, caption
        {kAnalysisTextBox, TextBox, "",   2,   4, 680, 448, YaHei,   kBlack, Left,   ""},
        {"按钮11",         Button,  "",  16, 464,  66,  24, Default, kBlack, Centre, "1"},
        {"按钮22",         Button,  "",  88, 464,  66,  24, Default, kBlack, Centre, "2"},
        {"按钮33",         Button,  "", 160, 464,  66,  24, Default, kBlack, Centre, "3"},
        {"按钮44",         Button,  "", 232, 464,  66,  24, Default, kBlack, Centre, "4"},
        {"按钮55",         Button,  "", 304, 464,  66,  24, Default, kBlack, Centre, "5"},
        {"按钮66",         Button,  "", 376, 464,  66,  24, Default, kBlack, Centre, "6"},
        {"按钮77",         Button,  "", 448, 464,  66,  24, Default, kBlack, Centre, "7"},
        {"按钮88",         Button,  "", 520, 464,  66,  24, Default, kBlack, Centre, "8"},
        {"按钮99",         Button,  "", 592, 464,  66,  24, Default, kBlack, Centre, "9"},
    });
}();
// clang-format on

inline constexpr WindowDesign kAnalysisWindowDesign{"本元数命格分析", kAnalysisClientWidth,
                                                    kAnalysisClientHeight, kAnalysisWindowControls};

} // namespace orvelle::ui
