#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle::bench {

// The console output of Google Benchmark, plus the median CPU time of every benchmark kept
// aside, so that the figures that only mean something side by side can be set against each
// other and against their targets at the end of the run.
class RatioSummary final : public benchmark::ConsoleReporter {
public:
    explicit RatioSummary(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // Median CPU time per iteration in nanoseconds of a benchmark named as in its output
    // without the aggregate ("BM_AnalysisSwitch/3"); empty when it did not run or failed.
    std::optional<double> medianNanoseconds(std::string_view name) const;

    // The ratios and limits with their targets; false when any figure misses its target.
    bool print(std::ostream& out) const;

private:
    struct Samples {
        std::vector<double> iterationNanoseconds;
        std::optional<double> medianAggregate;
    };
    std::map<std::string, Samples, std::less<>> samples_;
};

} // namespace orvelle::bench
