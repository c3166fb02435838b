// A switch of the analysis window to the text of one number: the whole text replaced, the view
// back at the top, and the box laid out and painted, as the user sees it after a click.

#include "bench/widget_helpers.h"
#include "ui/analysis_window.h"
#include "ui/analysis_window_design.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

using namespace orvelle;

QPushButton* pickerButton(const QWidget& window, int number) {
    return &ui::requireControl<QPushButton>(
        window, ui::kPickerButtonNames[static_cast<std::size_t>(number - 1)]);
}

// Shows the text of `number`, painted at once.
void switchTo(QPushButton& button, QPlainTextEdit& textBox) {
    button.click();
    textBox.repaint();
    QCoreApplication::sendPostedEvents();
}

// Each timed switch really changes the text: the text of another number is put back first,
// untimed.
void BM_AnalysisSwitch(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    const int previous = number % 9 + 1;
    ui::AnalysisWindow window;
    if (!bench::showExposed(window)) {
        state.SkipWithError("the analysis window was not exposed");
        return;
    }
    auto* textBox = &ui::requireControl<QPlainTextEdit>(window, ui::kAnalysisTextBox);
    QPushButton* target = pickerButton(window, number);
    QPushButton* before = pickerButton(window, previous);
    {
        const bench::PaintCounter counter(*textBox->viewport());
        switchTo(*target, *textBox);
        if (counter.paints() == 0 || textBox->toPlainText().isEmpty()) {
            state.SkipWithError("the switch did not paint a text");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        switchTo(*before, *textBox);
        state.ResumeTiming();

        switchTo(*target, *textBox);
    }
}
BENCHMARK(BM_AnalysisSwitch)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

} // namespace
