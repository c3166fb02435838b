// The chart logic without any window: the computation itself and one run of the matcher the
// calculate command uses to cut the birthday into its four groups.

#include "engine/birth_chart.h"
#include "engine/calculate_command.h"
#include "pattern/pattern_matcher.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

using namespace orvelle;

void BM_ComputeBirthChart(benchmark::State& state) {
    std::string_view yearHigh = "19";
    std::string_view yearLow = "85";
    std::string_view month = "10";
    std::string_view day = "23";
    for (auto _ : state) {
        // Hidden from the optimiser, so the inputs are not folded into constants.
        benchmark::DoNotOptimize(yearHigh);
        benchmark::DoNotOptimize(yearLow);
        benchmark::DoNotOptimize(month);
        benchmark::DoNotOptimize(day);
        const engine::BirthChart chart = engine::computeBirthChart(yearHigh, yearLow, month, day);
        benchmark::DoNotOptimize(chart.r.data());
    }
}
BENCHMARK(BM_ComputeBirthChart);

// Everything one calculate command asks of its matcher.
void BM_PatternMatcherRun(benchmark::State& state) {
    std::string_view birthday = "19851023";
    if (pattern::PatternMatcher check;
        !check.search(engine::kDateGroupPattern, birthday) || check.matchCount() != 4) {
        state.SkipWithError("the matcher does not find the four date groups");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(birthday);
        pattern::PatternMatcher matcher;
        bool found = matcher.search(engine::kDateGroupPattern, birthday);
        benchmark::DoNotOptimize(found);
        for (int number = 1; number <= 4; ++number) {
            const std::string group = matcher.matchText(number);
            benchmark::DoNotOptimize(group.data());
        }
    }
}
BENCHMARK(BM_PatternMatcherRun);

} // namespace
