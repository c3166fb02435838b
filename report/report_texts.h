#pragma once

#include <string_view>

// Every text the report prints around the chart and its reading.
namespace orvelle::report::text {

inline constexpr std::string_view kTitle = "生日数字命盘报告";
inline constexpr std::string_view kBirthday = "生日：";
inline constexpr std::string_view kMade = "制作日期：";
inline constexpr std::string_view kDateFormat = "yyyy年M月d日";
inline constexpr std::string_view kRootNumber = "本元数";
inline constexpr std::string_view kElementEast = "五行：";
inline constexpr std::string_view kElementWest = "五行（西方）：";
inline constexpr std::string_view kColourShape = "颜色与形状：";
// Followed by the root number, then kAnalysisAfter.
inline constexpr std::string_view kAnalysisBefore = "本元数 ";
inline constexpr std::string_view kAnalysisAfter = " 的命格分析";
// The footer: the program's name and version, then the page.
inline constexpr std::string_view kPageBefore = "第 ";
inline constexpr std::string_view kPageOf = " 页，共 ";
inline constexpr std::string_view kPageAfter = " 页";
// The lines of an analysis that are set apart from its paragraphs.
inline constexpr std::string_view kStrengths = "正面：";
inline constexpr std::string_view kWeaknesses = "负面：";

} // namespace orvelle::report::text
