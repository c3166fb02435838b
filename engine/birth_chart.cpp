#include "engine/birth_chart.h"

#include "engine/chart_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvelle::engine {
namespace {

// Leading decimal digits of the text as a number; none reads as 0. Long digit runs are
// capped so the sum below cannot overflow.
std::int64_t leadingNumber(std::string_view text) {
    constexpr std::int64_t kCap = 1'000'000'000;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
        if (value >= kCap) {
            return kCap;
        }
    }
    return value;
}

std::string digitText(int value) {
    return std::to_string(value);
}

// One derived value of the table, its operands resolved to where a BirthChart holds them.
struct Step {
    std::string BirthChart::*result;
    std::string BirthChart::*left;  // for a digit sum, the group whose two digits it adds
    std::string BirthChart::*right; // null for a digit sum
};

constexpr std::string BirthChart::*valueOf(std::string_view fieldName) {
    return chartFieldInfo(fieldName)->value;
}

constexpr auto kSteps = [] {
    std::array<Step, kDerivedValues.size()> steps{};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const ChartFieldInfo& info = kDerivedValues[index];
        steps[index] = info.digitsOf.empty()
                           ? Step{info.value, valueOf(info.left), valueOf(info.right)}
                           : Step{info.value, valueOf(info.digitsOf), nullptr};
    }
    return steps;
}();

} // namespace

DigitPairSteps reduceDigitPairSteps(std::string_view x, std::string_view y) {
    DigitPairSteps steps;
    steps.x = leadingNumber(x);
    steps.y = leadingNumber(y);
    steps.sum = steps.x + steps.y;
    std::int64_t value = steps.sum;
    if (value >= 10) {
        const std::string decimal = std::to_string(value);
        steps.folded = true;
        steps.foldFirst = decimal.front() - '0';
        steps.foldLast = decimal.back() - '0';
        value = steps.foldFirst + steps.foldLast;
    }
    steps.zeroBecameFive = value == 0;
    steps.result = steps.zeroBecameFive ? 5 : static_cast<int>(value);
    return steps;
}

std::string_view groupDigit(std::string_view group, std::size_t index) {
    return index < group.size() ? group.substr(index, 1) : std::string_view{};
}

int reduceDigitPair(std::string_view x, std::string_view y) {
    return reduceDigitPairSteps(x, y).result;
}

BirthChart computeBirthChart(std::string_view ef, std::string_view gh, std::string_view cd,
                             std::string_view ab) {
    BirthChart chart;
    chart.ab = std::string(ab);
    chart.cd = std::string(cd);
    chart.ef = std::string(ef);
    chart.gh = std::string(gh);

    // In table order, so each step's operands are already there.
    for (const Step& step : kSteps) {
        const std::string& left = chart.*step.left;
        chart.*step.result = digitText(
            step.right == nullptr ? reduceDigitPair(groupDigit(left, 0), groupDigit(left, 1))
                                  : reduceDigitPair(left, chart.*step.right));
    }
    return chart;
}

} // namespace orvelle::engine
