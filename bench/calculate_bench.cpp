// The calculate button of the real main window against the least any window must do to show
// the same eighteen values: one QLineEdit::setText for each.

#include "bench/widget_helpers.h"
#include "engine/birth_chart.h"
#include "engine/field_names.h"
#include "ui/main_window.h"
#include "ui/main_window_design.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using namespace orvelle;

constexpr std::string_view kBirthday = "19851023";

engine::BirthChart expectedChart() {
    return engine::computeBirthChart(kBirthday.substr(0, 2), kBirthday.substr(2, 2),
                                     kBirthday.substr(4, 2), kBirthday.substr(6, 2));
}

void BM_CalculateCommand(benchmark::State& state) {
    ui::MainWindow window;
    if (!bench::showExposed(window)) {
        state.SkipWithError("the main window was not exposed");
        return;
    }
    auto* birthday = &ui::requireControl<QLineEdit>(window, engine::field::kBirthday);
    auto* rootNumber = &ui::requireControl<QLineEdit>(window, engine::field::kRootNumber);
    auto* calculate = &ui::requireControl<QPushButton>(window, ui::kCalculateButton);
    birthday->setText(ui::toQString(kBirthday));
    for (auto _ : state) {
        calculate->click();
    }
    // A command that wrote nothing would look fast; make sure the chart is really there.
    if (rootNumber->text() != ui::toQString(expectedChart().o)) {
        state.SkipWithError("the calculate command did not write the chart");
    }
}
BENCHMARK(BM_CalculateCommand);

void BM_EighteenSetText(benchmark::State& state) {
    QWidget window;
    window.setFixedSize(ui::kMainClientWidth, ui::kMainClientHeight);
    std::array<QLineEdit*, 18> edits{};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // Owned by the window; laid out in a grid of chart-sized boxes.
        edits[i] = new QLineEdit(&window);
        edits[i]->setGeometry(8 + static_cast<int>(i % 6) * 48, 8 + static_cast<int>(i / 6) * 32,
                              32, 24);
    }
    if (!bench::showExposed(window)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    const engine::BirthChart chart = expectedChart();
    const std::array<QString, 18> texts = {
        ui::toQString(chart.ab), ui::toQString(chart.cd), ui::toQString(chart.ef),
        ui::toQString(chart.gh), ui::toQString(chart.i),  ui::toQString(chart.j),
        ui::toQString(chart.k),  ui::toQString(chart.l),  ui::toQString(chart.m),
        ui::toQString(chart.n),  ui::toQString(chart.o),  ui::toQString(chart.s),
        ui::toQString(chart.t),  ui::toQString(chart.u),  ui::toQString(chart.v),
        ui::toQString(chart.p),  ui::toQString(chart.q),  ui::toQString(chart.r)};
    for (auto _ : state) {
        for (std::size_t i = 0; i < edits.size(); ++i) {
            edits[i]->setText(texts[i]);
        }
    }
}
BENCHMARK(BM_EighteenSetText);

} // namespace
