// Runs the in-process benchmarks inside one QApplication on Qt's offscreen platform, then sets
// the figures that only mean something side by side against each other and their targets.
//
// Unless told otherwise on the command line, every benchmark runs ten times, the repetitions of
// all benchmarks shuffled together, so that a slow spell of a shared machine falls on figure
// and baseline alike; the summary uses the medians.

#include "bench/ratio_summary.h"
#include "ui/yahei_font.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <iostream>
#include <vector>

int main(int argc, char* argv[]) {
    // Before QApplication: it picks its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    orvelle::ui::installApplicationFont(); // as the program does

    // Defaults go first, so that the same flags given on the command line win.
    std::vector<char*> arguments{argv[0]};
    char repetitions[] = "--benchmark_repetitions=10";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_display_aggregates_only=true";
    // Ten repetitions of the default half second would take minutes for the nine texts alone.
    char minTime[] = "--benchmark_min_time=0.2";
    arguments.insert(arguments.end(), {repetitions, interleaving, aggregatesOnly, minTime});
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    int count = static_cast<int>(arguments.size()) - 1;

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    // Colours only for a terminal, so that saved output stays plain text.
    orvelle::bench::RatioSummary summary(isatty(STDOUT_FILENO) != 0
                                             ? benchmark::ConsoleReporter::OO_ColorTabular
                                             : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&summary);
    const bool targetsMet = summary.print(std::cout);
    benchmark::Shutdown();
    return targetsMet ? 0 : 1;
}
