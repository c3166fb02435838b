#pragma once

#include <array>
#include <string_view>

// Names of the main window's fields, shared by the chart logic and the window that owns them.
namespace orvelle::engine::field {

inline constexpr std::string_view kBirthday = "编辑框_生日";

inline constexpr std::string_view kDay = "编辑框_日ab";
inline constexpr std::string_view kMonth = "编辑框_月cd";
inline constexpr std::string_view kYearHigh = "编辑框_年前两位ef";
inline constexpr std::string_view kYearLow = "编辑框_年后两位gh";

inline constexpr std::string_view kDaySum = "编辑框_日和i";
inline constexpr std::string_view kMonthSum = "编辑框_月和j";
inline constexpr std::string_view kYearHighSum = "编辑框_年前两位和k";
inline constexpr std::string_view kYearLowSum = "编辑框_年后两位和l";
inline constexpr std::string_view kDayMonthSum = "编辑框_日月和m";
inline constexpr std::string_view kYearSum = "编辑框_年和n";
inline constexpr std::string_view kRootNumber = "编辑框_本元数";
inline constexpr std::string_view kOuterS = "编辑框_外围s";
inline constexpr std::string_view kOuterT = "编辑框_外围t";
inline constexpr std::string_view kOuterU = "编辑框_外围u";
inline constexpr std::string_view kOuterV = "编辑框_外围v";
inline constexpr std::string_view kOuterP = "编辑框_外围p";
inline constexpr std::string_view kOuterQ = "编辑框_外围q";
inline constexpr std::string_view kOuterR = "编辑框_外围r";

// The four date-group fields.
inline constexpr std::array<std::string_view, 4> kGroupFields = {kDay, kMonth, kYearHigh, kYearLow};

// The fourteen derived-value fields, in chart order.
inline constexpr std::array<std::string_view, 14> kValueFields = {
    kDaySum, kMonthSum, kYearHighSum, kYearLowSum, kDayMonthSum, kYearSum, kRootNumber,
    kOuterS, kOuterT,   kOuterU,      kOuterV,     kOuterP,      kOuterQ,  kOuterR};

// All eighteen chart fields: the groups, then the values in chart order.
inline constexpr std::array<std::string_view, 18> kChartFields = {
    kDay,         kMonth,      kYearHigh,    kYearLow, kDaySum,     kMonthSum,
    kYearHighSum, kYearLowSum, kDayMonthSum, kYearSum, kRootNumber, kOuterS,
    kOuterT,      kOuterU,     kOuterV,      kOuterP,  kOuterQ,     kOuterR};

// All eighteen chart fields in the order a wrong-length birthday clears them: the chart order but
// for l before k, the order the command has always cleared them in. Nothing is computed from it;
// it stays so that a form that records its writes sees what it always saw.
inline constexpr std::array<std::string_view, 18> kClearOrder = {
    kDay,        kMonth,       kYearHigh,    kYearLow, kDaySum,     kMonthSum,
    kYearLowSum, kYearHighSum, kDayMonthSum, kYearSum, kRootNumber, kOuterS,
    kOuterT,     kOuterU,      kOuterV,      kOuterP,  kOuterQ,     kOuterR};

} // namespace orvelle::engine::field
