#include "engine/birth_chart.h"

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

    const auto reduce = [](std::string_view x, std::string_view y) {
        return digitText(reduceDigitPair(x, y));
    };
    chart.i = reduce(groupDigit(ab, 0), groupDigit(ab, 1));
    chart.j = reduce(groupDigit(cd, 0), groupDigit(cd, 1));
    chart.k = reduce(groupDigit(ef, 0), groupDigit(ef, 1));
    chart.l = reduce(groupDigit(gh, 0), groupDigit(gh, 1));
    chart.m = reduce(chart.i, chart.j);
    chart.n = reduce(chart.k, chart.l);
    chart.o = reduce(chart.m, chart.n);
    chart.s = reduce(chart.i, chart.m);
    chart.t = reduce(chart.j, chart.m);
    chart.u = reduce(chart.k, chart.n);
    chart.v = reduce(chart.l, chart.n);
    chart.p = reduce(chart.n, chart.o);
    chart.q = reduce(chart.m, chart.o);
    chart.r = reduce(chart.p, chart.q);
    return chart;
}

} // namespace orvelle::engine
