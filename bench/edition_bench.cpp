// The cost of the edition at start-up: the main window built, polished and laid out in the
// Simplified edition (where the edition's watcher is not installed), and the same in the
// Traditional edition, where each widget's texts are looked up as it is polished. Beside them
// the choice of the edition from the system's language, which every start makes.

#include "ui/main_window.h"
#include "ui/script_edition.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace orvelle;

void buildMainWindow(benchmark::State& state, ui::Script script) {
    ui::switchScript(script);
    for (auto _ : state) {
        ui::MainWindow window;
        window.ensurePolished();
        benchmark::DoNotOptimize(window.layout());
    }
    ui::switchScript(ui::Script::Simplified);
}

void BM_MainWindowSimplified(benchmark::State& state) {
    buildMainWindow(state, ui::Script::Simplified);
}
BENCHMARK(BM_MainWindowSimplified)->Unit(benchmark::kMillisecond);

void BM_MainWindowTraditional(benchmark::State& state) {
    buildMainWindow(state, ui::Script::Traditional);
}
BENCHMARK(BM_MainWindowTraditional)->Unit(benchmark::kMillisecond);

void BM_ChooseEdition(benchmark::State& state) {
    for (auto _ : state) {
        ui::chooseScriptFromSystem();
    }
    ui::switchScript(ui::Script::Simplified);
}
BENCHMARK(BM_ChooseEdition)->Unit(benchmark::kMicrosecond);

} // namespace
