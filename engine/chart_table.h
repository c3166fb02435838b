#pragma once

#include "engine/birth_chart.h"
#include "engine/field_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

// The eighteen values of a chart in one table: the field that shows each, its letter, what it
// means and, for the fourteen derived values, what it adds. The chart computation, the calculate
// command and the words beside the chart all read their rules from here.
namespace orvelle::engine {

struct ChartFieldInfo {
    std::string_view field;         // the edit box's name
    std::string_view letter;        // the chart letter printed beside it
    std::string_view meaning;       // what the value is, in a word or two
    std::string BirthChart::*value; // where a BirthChart holds it
    std::string_view origin;        // where a date group stands in the date; empty for sums
    // A digit sum adds the two digits of this group field; empty for the other fields.
    std::string_view digitsOf;
    // Any other sum adds the values of these two fields; empty for the groups and digit sums.
    std::string_view left;
    std::string_view right;

    constexpr bool isDerived() const { return !digitsOf.empty() || !left.empty(); }
};

// The outer numbers share this meaning; their operands tell them apart.
inline constexpr std::string_view kOuterNumber = "外围";

// In the order of field::kChartFields: the groups, then the derived values in chart order, each
// computed only from values above it.
// clang-format off
inline constexpr std::array<ChartFieldInfo, field::kChartFields.size()> kChartFieldInfo = {{
    {field::kDay,         "ab", "日",         &BirthChart::ab, "日期的第 7、8 位", {}, {}, {}},
    {field::kMonth,       "cd", "月",         &BirthChart::cd, "日期的第 5、6 位", {}, {}, {}},
    {field::kYearHigh,    "ef", "年前两位",   &BirthChart::ef, "日期的第 1、2 位", {}, {}, {}},
    {field::kYearLow,     "gh", "年后两位",   &BirthChart::gh, "日期的第 3、4 位", {}, {}, {}},
    {field::kDaySum,      "i",  "日和",       &BirthChart::i, {}, field::kDay,      {}, {}},
    {field::kMonthSum,    "j",  "月和",       &BirthChart::j, {}, field::kMonth,    {}, {}},
    {field::kYearHighSum, "k",  "年前两位和", &BirthChart::k, {}, field::kYearHigh, {}, {}},
    {field::kYearLowSum,  "l",  "年后两位和", &BirthChart::l, {}, field::kYearLow,  {}, {}},
    {field::kDayMonthSum, "m",  "日月和",     &BirthChart::m, {}, {}, field::kDaySum,      field::kMonthSum},
    {field::kYearSum,     "n",  "年和",       &BirthChart::n, {}, {}, field::kYearHighSum, field::kYearLowSum},
    {field::kRootNumber,  "o",  "本元数",     &BirthChart::o, {}, {}, field::kDayMonthSum, field::kYearSum},
    {field::kOuterS,      "s",  kOuterNumber, &BirthChart::s, {}, {}, field::kDaySum,      field::kDayMonthSum},
    {field::kOuterT,      "t",  kOuterNumber, &BirthChart::t, {}, {}, field::kMonthSum,    field::kDayMonthSum},
    {field::kOuterU,      "u",  kOuterNumber, &BirthChart::u, {}, {}, field::kYearHighSum, field::kYearSum},
    {field::kOuterV,      "v",  kOuterNumber, &BirthChart::v, {}, {}, field::kYearLowSum,  field::kYearSum},
    {field::kOuterP,      "p",  kOuterNumber, &BirthChart::p, {}, {}, field::kYearSum,     field::kRootNumber},
    {field::kOuterQ,      "q",  kOuterNumber, &BirthChart::q, {}, {}, field::kDayMonthSum, field::kRootNumber},
    {field::kOuterR,      "r",  kOuterNumber, &BirthChart::r, {}, {}, field::kOuterP,      field::kOuterQ},
}};
// clang-format on

// The entry of a chart field; null for any other name.
constexpr const ChartFieldInfo* chartFieldInfo(std::string_view fieldName) {
    const auto found = std::ranges::find(kChartFieldInfo, fieldName, &ChartFieldInfo::field);
    return found == kChartFieldInfo.end() ? nullptr : &*found;
}

namespace detail {

// Row of a field in the table; the table's size for any other name.
constexpr std::size_t rowOf(std::string_view fieldName) {
    return static_cast<std::size_t>(
        std::distance(kChartFieldInfo.begin(),
                      std::ranges::find(kChartFieldInfo, fieldName, &ChartFieldInfo::field)));
}

// True when the groups come first and every derived value adds either the digits of a group or
// two values above it, so that the table's order is an order the chart can be computed in.
constexpr bool operandsComeFirst() {
    constexpr std::size_t groups = field::kGroupFields.size();
    for (std::size_t row = 0; row < kChartFieldInfo.size(); ++row) {
        const ChartFieldInfo& info = kChartFieldInfo[row];
        const bool digitSum = !info.digitsOf.empty();
        const bool pairSum = !info.left.empty() || !info.right.empty();
        if (info.field != field::kChartFields[row] || info.isDerived() != (row >= groups) ||
            (digitSum && (pairSum || rowOf(info.digitsOf) >= groups)) ||
            (pairSum && (rowOf(info.left) >= row || rowOf(info.right) >= row))) {
            return false;
        }
    }
    return true;
}
static_assert(operandsComeFirst());

} // namespace detail

// The fourteen derived values in chart order.
inline constexpr auto kDerivedValues =
    std::span(kChartFieldInfo).subspan<field::kGroupFields.size()>();

} // namespace orvelle::engine
