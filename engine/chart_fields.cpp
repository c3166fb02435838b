/*
 * Builds the captions and explanations that the chart's fields show about themselves.
 * chartFieldTitle and describeChartField give a field's fixed description from its table entry
 * alone. explainChartField reads the current field texts through the given reader, recomputes the
 * value with reduceDigitPairSteps, and spells out the arithmetic only when the result matches what
 * the field shows.
 */
#include "engine/chart_fields.h"

#include "engine/birth_chart.h"

namespace orvelle::engine {
namespace {

// The rule as a sentence, appended to the description of every derived value.
constexpr std::string_view kSumRule =
    "两数相加；和为两位数时，再把它的首位与末位相加；和为 0 时记作 5。";

// "2 + 3 = 5", "1 + 9 = 10 → 1 + 0 = 1" or "0 + 0 = 0 → 0 记作 5".
std::string describeSteps(const DigitPairSteps& steps) {
    std::string text = std::to_string(steps.x) + " + " + std::to_string(steps.y) + " = " +
                       std::to_string(steps.sum);
    // Example: 7 + 8 gives a sum of 15, which folds into 1 + 5 = 6, so the text reads "7 + 8 = 15
    // → 1 + 5 = 6".
    if (steps.folded) {
        text += " → " + std::to_string(steps.foldFirst) + " + " + std::to_string(steps.foldLast) +
                " = " + std::to_string(steps.result);
    }
    // A folded sum always has a nonzero first digit, so this marker only ever follows an unfolded
    // 0 + 0.
    if (steps.zeroBecameFive) {
        text += " → 0 记作 5";
    }
    return text;
}

std::string_view letterOf(std::string_view fieldName) {
    // The lookup is dereferenced without a check, so fieldName must name a field in the chart
    // table.
    return chartFieldInfo(fieldName)->letter;
}

// "日 ab 的两位数字相加" or "i 与 j 相加"; a date group's place in the date.
std::string originOf(const ChartFieldInfo& info) {
    if (!info.digitsOf.empty()) {
        const ChartFieldInfo& group = *chartFieldInfo(info.digitsOf);
        return std::string(group.meaning) + " " + std::string(group.letter) + " 的两位数字相加";
    }
    if (!info.left.empty()) {
        return std::string(letterOf(info.left)) + " 与 " + std::string(letterOf(info.right)) +
               " 相加";
    }
    // An entry with no operands falls back to its stored origin text.
    return std::string(info.origin);
}

} // namespace

std::string chartFieldTitle(const ChartFieldInfo& info) {
    std::string title = std::string(info.letter) + "：" + std::string(info.meaning);
    // Only the outer number's title names its two operand letters.
    if (info.meaning == kOuterNumber) {
        title += "（" + std::string(letterOf(info.left)) + " + " +
                 std::string(letterOf(info.right)) + "）";
    }
    return title;
}

std::string describeChartField(const ChartFieldInfo& info) {
    std::string text = chartFieldTitle(info) + "，" + originOf(info);
    if (info.isDerived()) {
        text += "\n" + std::string(kSumRule);
    }
    return text;
}

std::optional<std::string> explainChartField(const ChartFieldInfo& info,
                                             const FieldReader& fieldText) {
    const std::string shown = fieldText(info.field);
    // An empty field has nothing to explain; the same holds below for an empty group or an empty
    // operand.
    if (shown.empty()) {
        return std::nullopt;
    }
    std::string source;
    DigitPairSteps steps;
    if (!info.digitsOf.empty()) {
        const std::string group = fieldText(info.digitsOf);
        if (group.empty()) {
            return std::nullopt;
        }
        source = std::string(chartFieldInfo(info.digitsOf)->meaning) + " " + group;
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
        // A field with no operands has no arithmetic to show, so it gets its letter, meaning and
        // current text.
        return std::string(info.letter) + "：" + std::string(info.meaning) + " " + shown;
    }
    // When the shown value does not follow from the operands now in their fields, no explanation
    // is given rather than a wrong one.
    if (std::to_string(steps.result) != shown) {
        return std::nullopt;
    }
    return std::string(info.letter) + "：" + source + " → " + describeSteps(steps);
}

} // namespace orvelle::engine
