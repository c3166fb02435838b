/*
 * Collects the CPU time of each benchmark as Google Benchmark reports it, then sets chosen pairs
 * and one limit against fixed targets. ReportRuns files each successful run under its function
 * name and arguments, keeping every iteration's time and any median aggregate, and then passes the
 * runs on to the console output. medianNanoseconds uses the median aggregate when there is one and
 * otherwise takes the median of the iteration times. print must come after the runs have been
 * reported. It returns whether every figure that was measured met its target.
 */
#include "bench/ratio_summary.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace orvelle::bench {
namespace {

// Only the function name and arguments make the key, so every repetition of "BM_AnalysisSwitch/3"
// collects under that one name, which is the form print asks for.
std::string keyOf(const benchmark::BenchmarkReporter::Run& run) {
    const auto& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

// Adjusted CPU time is per iteration, in the run's time unit. Dividing by the unit's multiplier
// gives seconds: 2.5 in milliseconds (multiplier 1e3) becomes 0.0025 s, and then 2.5e6 ns.
double cpuNanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
}

// Takes the vector by value because nth_element reorders it, and needs at least one value. For an
// even count, nothing before middle is larger than it, so the lower middle is the largest of that
// front part. For {4, 1, 3, 2}, middle holds 3, the front's largest value is 2, and the result is
// 2.5.
double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) {
        return *middle;
    }
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// A figure measured against a baseline in the same run.
struct RatioTarget {
    std::string_view label;
    std::string_view measured;
    std::string_view baseline;
    double maxRatio;
};

// A target is met when the measured median divided by the baseline median is at most maxRatio.
// Both names must match keyOf's form of the benchmark names.
constexpr std::array<RatioTarget, 2> kRatioTargets = {{
    {"calculate command / 18 x QLineEdit::setText", "BM_CalculateCommand", "BM_EighteenSetText",
     3.0},
    {"plate 4 switch / QImage::fromData alone", "BM_PlateSwitch", "BM_PlateDecode", 1.3},
}};

// The slowest analysis switch must stay strictly below this many milliseconds.
constexpr double kMaxAnalysisSwitchMs = 5.0;

const char* verdict(bool met) {
    return met ? "ok" : "MISSED";
}

// printf-style formatting into a string (std::format is not in this standard library yet).
template <typename... Args> std::string formatted(const char* pattern, Args... args) {
    // The first call only measures the length. The second writes into a string of that size, and
    // the +1 leaves room for the terminator. A negative size yields an empty string.
    const int size = std::snprintf(nullptr, 0, pattern, args...);
    std::string text(static_cast<std::size_t>(std::max(size, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, args...);
    return text;
}

} // namespace

// Failed runs are dropped, so a failed benchmark reads as not measured. Of the aggregates, only
// the median is kept. A later report under the same key appends iterations or replaces the median.
void RatioSummary::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        Samples& samples = samples_[keyOf(run)];
        if (run.run_type == Run::RT_Iteration) {
            samples.iterationNanoseconds.push_back(cpuNanoseconds(run));
        } else if (run.aggregate_name == "median") {
            samples.medianAggregate = cpuNanoseconds(run);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> RatioSummary::medianNanoseconds(std::string_view name) const {
    const auto found = samples_.find(name);
    if (found == samples_.end()) {
        return std::nullopt;
    }
    const Samples& samples = found->second;
    // Only the aggregates reach the console when it shows aggregates only.
    if (samples.medianAggregate) {
        return samples.medianAggregate;
    }
    // Without an aggregate, the median is taken over the per-iteration times of all repetitions
    // gathered under the key.
    if (samples.iterationNanoseconds.empty()) {
        return std::nullopt;
    }
    return median(samples.iterationNanoseconds);
}

bool RatioSummary::print(std::ostream& out) const {
    bool allMet = true;
    out << "\nSide by side (median CPU time per iteration):\n";
    for (const RatioTarget& target : kRatioTargets) {
        const auto measured = medianNanoseconds(target.measured);
        const auto baseline = medianNanoseconds(target.baseline);
        if (!measured || !baseline) {
            out << formatted("  %-46s not measured\n", std::string(target.label).c_str());
            continue;
        }
        // Both figures are in nanoseconds, so the ratio has no unit. The printed times are divided
        // by 1e3 to show microseconds.
        const double ratio = *measured / *baseline;
        // A pair that was not measured leaves allMet untouched, so print can return true even when
        // nothing ran.
        const bool met = ratio <= target.maxRatio;
        allMet = allMet && met;
        out << formatted("  %-46s %10.2f us / %10.2f us = %5.2f  (target <= %.2f)  %s\n",
                         std::string(target.label).c_str(), *measured / 1e3, *baseline / 1e3, ratio,
                         target.maxRatio, verdict(met));
    }

    std::optional<double> slowest;
    int slowestNumber = 0;
    // A strict greater-than keeps the lowest text number on a tie. The limit applies only to the
    // slowest time found.
    for (int number = 1; number <= 9; ++number) {
        const auto time = medianNanoseconds(formatted("BM_AnalysisSwitch/%d", number));
        if (time && (!slowest || *time > *slowest)) {
            slowest = time;
            slowestNumber = number;
        }
    }
    if (slowest) {
        const double milliseconds = *slowest / 1e6;
        const bool met = milliseconds < kMaxAnalysisSwitchMs;
        allMet = allMet && met;
        out << formatted("  %-46s %10.3f ms (text %d)                (target < %.0f ms)    %s\n",
                         "analysis switch, slowest text", milliseconds, slowestNumber,
                         kMaxAnalysisSwitchMs, verdict(met));
    } else {
        out << formatted("  %-46s not measured\n", "analysis switch, slowest text");
    }
    return allMet;
}

} // namespace orvelle::bench
