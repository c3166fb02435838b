#include "engine/chart_fields.h"

#include "engine/birth_chart.h"

#include <algorithm>

namespace orvelle::engine {
namespace {

using namespace field;

constexpr std::string_view kSumRule =
    "两数相加；和为两位数时，再把它的首位与末位相加；和为 0 时记作 5。";

// "2 + 3 = 5", "1 + 9 = 10 → 1 + 0 = 1" or "0 + 0 = 0 → 0 记作 5".
std::string describeSteps(const DigitPairSteps& steps) {
    std::string text = std::to_string(steps.x) + " + " + std::to_string(steps.y) + " = " +
                       std::to_string(steps.sum);
    if (steps.folded) {
        text += " → " + std::to_string(steps.foldFirst) + " + " + std::to_string(steps.foldLast) +
                " = " + std::to_string(steps.result);
    }
    if (steps.zeroBecameFive) {
        text += " → 0 记作 5";
    }
    return text;
}

std::string_view letterOf(std::string_view fieldName) {
    const ChartFieldInfo* info = chartFieldInfo(fieldName);
    return info ? info->letter : std::string_view{};
}

} // namespace

// clang-format off
const std::array<ChartFieldInfo, kChartFields.size()> kChartFieldInfo = {{
    {kDay,         "ab", "日",           "日期的第 7、8 位",   {},          {},           {}},
    {kMonth,       "cd", "月",           "日期的第 5、6 位",   {},          {},           {}},
    {kYearHigh,    "ef", "年前两位",     "日期的第 1、2 位",   {},          {},           {}},
    {kYearLow,     "gh", "年后两位",     "日期的第 3、4 位",   {},          {},           {}},
    {kDaySum,      "i",  "日和",         "日 ab 的两位数字相加", kDay,      {},           {}},
    {kMonthSum,    "j",  "月和",         "月 cd 的两位数字相加", kMonth,    {},           {}},
    {kYearHighSum, "k",  "年前两位和",   "年前两位 ef 的两位数字相加", kYearHigh, {},     {}},
    {kYearLowSum,  "l",  "年后两位和",   "年后两位 gh 的两位数字相加", kYearLow,  {},     {}},
    {kDayMonthSum, "m",  "日月和",       "i 与 j 相加",        {},          kDaySum,      kMonthSum},
    {kYearSum,     "n",  "年和",         "k 与 l 相加",        {},          kYearHighSum, kYearLowSum},
    {kRootNumber,  "o",  "本元数",       "m 与 n 相加",        {},          kDayMonthSum, kYearSum},
    {kOuterS,      "s",  "外围（i + m）", "i 与 m 相加",       {},          kDaySum,      kDayMonthSum},
    {kOuterT,      "t",  "外围（j + m）", "j 与 m 相加",       {},          kMonthSum,    kDayMonthSum},
    {kOuterU,      "u",  "外围（k + n）", "k 与 n 相加",       {},          kYearHighSum, kYearSum},
    {kOuterV,      "v",  "外围（l + n）", "l 与 n 相加",       {},          kYearLowSum,  kYearSum},
    {kOuterP,      "p",  "外围（n + o）", "n 与 o 相加",       {},          kYearSum,     kRootNumber},
    {kOuterQ,      "q",  "外围（m + o）", "m 与 o 相加",       {},          kDayMonthSum, kRootNumber},
    {kOuterR,      "r",  "外围（p + q）", "p 与 q 相加",       {},          kOuterP,      kOuterQ},
}};
// clang-format on

const ChartFieldInfo* chartFieldInfo(std::string_view fieldName) {
    const auto found = std::ranges::find(kChartFieldInfo, fieldName, &ChartFieldInfo::field);
    return found == kChartFieldInfo.end() ? nullptr : &*found;
}

std::string chartFieldTitle(const ChartFieldInfo& info) {
    return std::string(info.letter) + "：" + std::string(info.meaning);
}

std::string describeChartField(const ChartFieldInfo& info) {
    std::string text = chartFieldTitle(info) + "，" + std::string(info.origin);
    if (!info.digitsOf.empty() || !info.left.empty()) {
        text += "\n" + std::string(kSumRule);
    }
    return text;
}

std::optional<std::string> explainChartField(const ChartFieldInfo& info,
                                             const FieldReader& fieldText) {
    const std::string shown = fieldText(info.field);
    if (shown.empty()) {
        return std::nullopt;
    }
    std::string source;
    DigitPairSteps steps;
    if (!info.digitsOf.empty()) {
        const std::string group = fieldText(info.digitsOf);
        const ChartFieldInfo* groupInfo = chartFieldInfo(info.digitsOf);
        if (group.empty() || groupInfo == nullptr) {
            return std::nullopt;
        }
        source = std::string(groupInfo->meaning) + " " + group;
        steps = reduceDigitPairSteps(groupDigit(group, 0), groupDigit(group, 1));
    } else if (!info.left.empty()) {
        const std::string left = fieldText(info.left);
        const std::string right = fieldText(info.right);
        if (left.empty() || right.empty()) {
            return std::nullopt;
        }
        source = std::string(letterOf(info.left)) + " + " + std::string(letterOf(info.right));
        steps = reduceDigitPairSteps(left, right);
    } else {
        return std::string(info.letter) + "：" + std::string(info.meaning) + " " + shown;
    }
    if (std::to_string(steps.result) != shown) {
        return std::nullopt;
    }
    return std::string(info.letter) + "：" + source + " → " + describeSteps(steps);
}

} // namespace orvelle::engine
