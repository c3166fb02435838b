#pragma once

#include "catalogue/diagram_plates.h"
#include "ui/window_design.h"

#include <array>

// The model-diagram window: one picture plate on a drawing board and the nine buttons that pick
// the plate by its digit.
namespace orvelle::ui {

// The controls span (0, 0)-(600, 464): the board fills the width edge to edge, and the button
// row keeps 8 pixels below it, as the main window does, rather than touching the frame.
inline constexpr int kDiagramClientWidth = 600;
inline constexpr int kDiagramClientHeight = 472;

inline constexpr std::string_view kDiagramBoard = "画板1";

// The board shows the middle of each plate, the part the plates lay their text out inside.
inline constexpr int kDiagramBoardWidth = catalogue::kPlateShownWidth;
inline constexpr int kDiagramBoardHeight = catalogue::kPlateShownHeight;

// clang-format off
inline constexpr auto kDiagramWindowControls = [] {
    using enum ControlKind;
    using enum FontKind;
    using enum Alignment;
    return std::to_array<ControlRow>({
        // name, kind, container, x, y, width, height, font, colour, alignment, caption
        {kDiagramBoard, Board,  "",   0,   0, kDiagramBoardWidth, kDiagramBoardHeight, Default, kBlack, Left, ""},
        {"按钮11",      Button, "",  15, 440,  52,  24, Default, kBlack, Centre, "1-1"},
        {"按钮22",      Button, "",  79, 440,  52,  24, Default, kBlack, Centre, "2-2"},
        {"按钮33",      Button, "", 143, 440,  52,  24, Default, kBlack, Centre, "3-3"},
        {"按钮44",      Button, "", 207, 440,  52,  24, Default, kBlack, Centre, "4-4"},
        {"按钮55",      Button, "", 271, 440,  52,  24, Default, kBlack, Centre, "5-5"},
        {"按钮66",      Button, "", 335, 440,  52,  24, Default, kBlack, Centre, "6-6"},
        {"按钮77",      Button, "", 399, 440,  52,  24, Default, kBlack, Centre, "7-7"},
        {"按钮88",      Button, "", 463, 440,  52,  24, Default, kBlack, Centre, "8-8"},
        {"按钮99",      Button, "", 527, 440,  52,  24, Default, kBlack, Centre, "9-9"},
    });
}();
// clang-format on

inline constexpr WindowDesign kDiagramWindowDesign{"模型图示组合", kDiagramClientWidth,
                                                   kDiagramClientHeight, kDiagramWindowControls};

} // namespace orvelle::ui
