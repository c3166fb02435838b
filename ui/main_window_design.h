/*
 * Describes the main window as constant data: its client size, a table of control rows built at
 * compile time, its title, and a WindowDesign that bundles them. Each row gives a control's name,
 * kind, container, position, size, font, colour, alignment and caption, and may add flags and a
 * maximum length; in this table every non-empty container names a row above it. The chart rows use
 * the names in engine::field, so the engine and the form reach the same edit boxes by name.
 * isEditableChartField reads a row's flags back out of the table, and kEditableChartFields uses it
 * at compile time, so only the table's kDisabled flags decide which chart fields the user may type
 * into.
 */
#pragma once

#include "engine/field_names.h"
#include "ui/window_design.h"

#include <orvelle_version.h>

#include <algorithm>
#include <array>

// The main window: the chart of one birthday in the shape of a cup on a stem (left), the
// element tables and the buttons that show reference texts or open the other windows (right).
namespace orvelle::ui {

// The controls span (8, 8)-(552, 432); the client area keeps the same 8-pixel margin on the
// right and at the bottom.
inline constexpr int kMainClientWidth = 560;
// Both values come from the rows. The right-hand button column ends at 480 + 72 = 552 and the
// group box at 8 + 424 = 432, which gives 552 + 8 and 432 + 8.
inline constexpr int kMainClientHeight = 440;

// These three button names are defined once. The rows that create the buttons and any code that
// looks them up by name then share one string, so renaming a button cannot leave a stale lookup.
inline constexpr std::string_view kCalculateButton = "按钮_推算";
inline constexpr std::string_view kAnalysisButton = "按钮_本元数";
inline constexpr std::string_view kDiagramButton = "按钮_模型图示组合";

// clang-format off
inline constexpr auto kMainWindowControls = [] {
    using enum ControlKind;
    using enum FontKind;
    using enum Alignment;
    namespace field = engine::field;
    // Blue marks the chart letters. Magenta marks the two sums in 图片框3 and the fields p and q, red
    // marks the root number, and purple marks the letter column. The element tables give their
    // colours inline instead.
    constexpr Rgb blue{0, 0, 255};
    constexpr Rgb magenta{255, 0, 255};
    constexpr Rgb red{255, 0, 0};
    constexpr Rgb purple{144, 0, 255};
    // Of the eighteen chart field rows, five use chartField: the two sums in 图片框3, the root
    // number, p and q. The other thirteen use lockedChartField. Moving a row between these two
    // flag sets changes what isEditableChartField returns for it, and therefore changes
    // kEditableChartFields.
    constexpr unsigned chartField = kWholeNumber;
    constexpr unsigned lockedChartField = kWholeNumber | kDisabled;
    // std::to_array sizes the array by its row count, so rows can be added or removed without
    // editing a size. A row that stops after its caption leaves flags and maximum length to
    // ControlRow's defaults. The birthday row is the only one with a length limit: 8 characters,
    // with kWholeNumber filtering what is typed.
    return std::to_array<ControlRow>({
        // name, kind, container, x, y, width, height, font, colour, alignment, caption[, flags[, max length]]
        {"分组框1",             GroupBox,       "",          8,   8, 320, 424, Default, kBlack,        Left,   "圣杯模型"},
        // White panels of the cup, beneath everything drawn on them; 图片框2 and 图片框5 lowest.
        {"图片框2",             Panel,          "分组框1",  74,  53, 204,  70, Default, kBlack,        Left,   ""},
        {"图片框5",             Panel,          "分组框1",  13,  26,  24, 384, Default, kBlack,        Left,   ""},
        {"图片框1",             Panel,          "分组框1",  74, 122, 204,  64, Default, kBlack,        Left,   ""},
        {"图片框3",             Panel,          "分组框1", 116, 185, 118,  61, Default, kBlack,        Left,   ""},
        {"图片框4",             Panel,          "分组框1", 140, 245,  70,  77, Default, kBlack,        Left,   ""},
        // The entry row.
        {"透明标签27",          Label,          "分组框1",  77,  16,  59,  24, YaHei,   kBlack,        Left,   "输入日期："},
        {field::kBirthday,      LineEdit,       "分组框1", 136,  16,  88,  24, YaHei,   kBlack,        Centre, "",                kWholeNumber,     8},
        {kCalculateButton,      Button,         "分组框1", 237,  16,  64,  24, YaHei,   kBlack,        Centre, "推算"},
        // Chart letters and captions.
        {"透明标签4",           Label,          "分组框1",  96,  58,  16,  16, YaHei,   blue,          Left,   "ab"},
        {"透明标签5",           Label,          "分组框1", 144,  58,  16,  16, YaHei,   blue,          Left,   "cd"},
        {"透明标签6",           Label,          "分组框1", 192,  58,  16,  16, YaHei,   blue,          Left,   "ef"},
        {"透明标签7",           Label,          "分组框1", 240,  58,  16,  16, YaHei,   blue,          Left,   "gh"},
        {"透明标签1",           Label,          "分组框1",  99, 101,  16,  24, YaHei,   kBlack,        Left,   "日"},
        {"透明标签2",           Label,          "分组框1", 144, 101,  16,  24, YaHei,   kBlack,        Left,   "月"},
        {"透明标签3",           Label,          "分组框1", 218, 101,  16,  24, YaHei,   kBlack,        Left,   "年"},
        {"透明标签8",           Label,          "分组框1",  96, 130,  16,  16, YaHei,   blue,          Centre, "i"},
        {"透明标签9",           Label,          "分组框1", 144, 130,  16,  16, YaHei,   blue,          Centre, "j"},
        {"透明标签10",          Label,          "分组框1", 192, 130,  16,  16, YaHei,   blue,          Centre, "k"},
        {"透明标签11",          Label,          "分组框1", 240, 130,  16,  16, YaHei,   blue,          Centre, "l"},
        {"透明标签14",          Label,          "图片框3",  31,   6,  16,  16, YaHei,   blue,          Centre, "m"},
        {"透明标签15",          Label,          "图片框3",  72,   6,  16,  16, YaHei,   blue,          Centre, "n"},
        {"透明标签16",          Label,          "图片框4",  26,   6,  16,  16, YaHei,   blue,          Centre, "o"},
        {"透明标签21",          Label,          "图片框4",  10,  53,  48,  16, YaHei,   kBlack,        Centre, "本元数"},
        {"透明标签18",          Label,          "分组框1",  60, 250,  16,  16, YaHei,   blue,          Centre, "s"},
        {"透明标签17",          Label,          "分组框1", 106, 251,  16,  16, YaHei,   blue,          Centre, "t"},
        {"透明标签19",          Label,          "分组框1", 232, 250,  16,  16, YaHei,   blue,          Centre, "u"},
        {"透明标签20",          Label,          "分组框1", 278, 251,  16,  16, YaHei,   blue,          Centre, "v"},
        {"透明标签29",          Label,          "分组框1",  64, 298,  56,  16, YaHei,   blue,          Centre, "工作/朋友"},
        {"透明标签30",          Label,          "分组框1", 240, 298,  56,  16, YaHei,   blue,          Centre, "晚年/家庭"},
        {"透明标签22",          Label,          "分组框1", 152, 324,  16,  16, YaHei,   blue,          Centre, "p"},
        {"透明标签23",          Label,          "分组框1", 188, 325,  16,  16, YaHei,   blue,          Centre, "q"},
        {"透明标签24",          Label,          "分组框1", 167, 368,  16,  16, YaHei,   blue,          Centre, "r"},
        {"透明标签25",          MultiLineLabel, "分组框1",  17,  35,  16, 382, YaHei,   purple,        Centre,
         "o\r\n\r\nij\r\n\r\nkl\r\n\r\nmn\r\nst\r\n\r\nuv\r\n\r\npq\r\n\r\nln\r\n\r\nn\r\n\r\nno\r\n\r\nop"},
        // The eighteen chart fields, in chart order.
        {field::kDay,           LineEdit,       "分组框1",  88,  77,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kMonth,         LineEdit,       "分组框1", 136,  77,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kYearHigh,      LineEdit,       "分组框1", 184,  77,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kYearLow,       LineEdit,       "分组框1", 232,  77,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kDaySum,        LineEdit,       "分组框1",  88, 149,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kMonthSum,      LineEdit,       "分组框1", 136, 149,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kYearHighSum,   LineEdit,       "分组框1", 184, 149,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kYearLowSum,    LineEdit,       "分组框1", 232, 149,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kDayMonthSum,   LineEdit,       "图片框3",  24,  24,  32,  24, YaHei,   magenta,       Centre, "",                chartField},
        {field::kYearSum,       LineEdit,       "图片框3",  63,  24,  32,  24, YaHei,   magenta,       Centre, "",                chartField},
        {field::kRootNumber,    LineEdit,       "图片框4",  18,  24,  32,  24, YaHei,   red,           Centre, "",                chartField},
        {field::kOuterS,        LineEdit,       "分组框1",  52, 270,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kOuterT,        LineEdit,       "分组框1",  98, 270,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kOuterU,        LineEdit,       "分组框1", 224, 270,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kOuterV,        LineEdit,       "分组框1", 270, 270,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        {field::kOuterP,        LineEdit,       "分组框1", 142, 343,  32,  24, YaHei,   magenta,       Centre, "",                chartField},
        {field::kOuterQ,        LineEdit,       "分组框1", 180, 343,  32,  24, YaHei,   magenta,       Centre, "",                chartField},
        {field::kOuterR,        LineEdit,       "分组框1", 159, 385,  32,  24, YaHei,   kBlack,        Centre, "",                lockedChartField},
        // The element tables beside the chart.
        {"透明标签26",          MultiLineLabel, "",        336,  20,  40, 160, YaHei,   red,           Left,
         "1 6 金\r\n\r\n2 7 水\r\n\r\n3 8 火\r\n\r\n4 9 木\r\n\r\n5   土"},
        {"透明标签28",          MultiLineLabel, "",        379,  20, 101, 152, YaHei,   {88, 48, 224}, Left,
         "金色 白色   圆  形\r\n\r\n黑色         波浪形\r\n\r\n红色 橙色  三角形\r\n\r\n绿色 青色  长方形\r\n\r\n棕色 黄色  正方形\r\n\r\n"},
        {"透明标签13",          MultiLineLabel, "",        488,  29,  16, 136, Default, kBlack,        Left,
         "|\r\n|\r\n|\r\n\r\n西\r\n\r\n方\r\n\r\n|\r\n|\r\n|\r\n|\r\n"},
        {"透明标签12",          MultiLineLabel, "",        512,  20,  40, 160, YaHei,   {0, 96, 192},  Left,
         "1 6 水\r\n\r\n2 7 火\r\n\r\n3 8 木\r\n\r\n4 9 金\r\n\r\n5   土"},
        // Two button columns paired row by row.
        {"按钮_五行对应的疾病", Button,         "",        338, 193, 128,  24, Default, kBlack,        Centre, "五行对应的疾病"},
        {"按钮_五行相生相克1",  Button,         "",        338, 234, 128,  24, Default, kBlack,        Centre, "五行三多预测"},
        {"按钮_五行与职业事业", Button,         "",        338, 275, 128,  24, Default, kBlack,        Centre, "五行职/事业犯冲"},
        {"按钮_五行相生相克",   Button,         "",        338, 318, 128,  24, Default, kBlack,        Centre, "五行相生相克"},
        {"按钮_母体基因",       Button,         "",        338, 360, 128,  24, Default, kBlack,        Centre, "n母体基因(1-9)"},
        {kDiagramButton,        Button,         "",        338, 400, 128,  24, Default, kBlack,        Centre, "模型图示组合"},
        {"按钮_金",             Button,         "",        480, 193,  72,  24, YaHei,   kBlack,        Centre, "属金行业"},
        {"按钮_木",             Button,         "",        480, 234,  72,  24, YaHei,   kBlack,        Centre, "属木行业"},
        {"按钮_水",             Button,         "",        480, 275,  72,  24, YaHei,   kBlack,        Centre, "属水行业"},
        {"按钮_火",             Button,         "",        480, 318,  72,  24, YaHei,   kBlack,        Centre, "属火行业"},
        {"按钮_土",             Button,         "",        480, 360,  72,  24, YaHei,   kBlack,        Centre, "属土行业"},
        {kAnalysisButton,       Button,         "",        480, 400,  72,  24, YaHei,   kBlack,        Centre, "本元数命格"},
    });
}();
// clang-format on

// The program's name, its version and five spaces, as its title bar has always read.
inline constexpr std::string_view kMainWindowTitle = "Orvellev" ORVELLE_VERSION_MAJOR_MINOR "     ";

// Nothing here derives the client size from the rows. If a row moves past the current extent,
// kMainClientWidth and kMainClientHeight must be changed by hand.
inline constexpr WindowDesign kMainWindowDesign{kMainWindowTitle, kMainClientWidth,
                                                kMainClientHeight, kMainWindowControls};

// Whether the design lets the user type into the chart field of that name.
constexpr bool isEditableChartField(std::string_view name) {
    // The search runs over every row, not only the chart rows, and stops at the first row with
    // that name.
    const auto row = std::ranges::find(kMainWindowControls, name, &ControlRow::name);
    // A name that is not in the table counts as not editable rather than failing. kDay, whose
    // flags include kDisabled, gives false. Because the function is constexpr, it can serve as the
    // compile-time predicate below.
    return row != kMainWindowControls.end() && (row->flags & kDisabled) == 0;
}

// The chart fields the user may type into, those the design leaves enabled, in chart order.
inline constexpr auto kEditableChartFields = [] {
    // The count is computed first, as a constant, because it is the array's size. With the table
    // as it stands it comes to 5, provided kChartFields names exactly the eighteen chart rows.
    constexpr auto count = static_cast<std::size_t>(
        std::ranges::count_if(engine::field::kChartFields, isEditableChartField));
    // Value-initialised so the array is usable in a constant expression; copy_if then overwrites
    // every slot.
    std::array<std::string_view, count> names{};
    // This must use the same predicate as the count so the copy fills the array exactly. Walking
    // kChartFields keeps the chart order rather than the table's row order.
    std::ranges::copy_if(engine::field::kChartFields, names.begin(), isEditableChartField);
    return names;
}();

} // namespace orvelle::ui
