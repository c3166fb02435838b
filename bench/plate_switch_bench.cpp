// A plate switch in the model-diagram window (decode, convert, paint) against decoding the same
// JPEG bytes alone, which no way of showing the plate can avoid.

#include "bench/widget_helpers.h"
#include "catalogue/diagram_plates.h"
#include "ui/diagram_window.h"
#include "ui/diagram_window_design.h"

#include <QByteArrayView>
#include <QImage>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

using namespace orvelle;

// Plate 4 is the largest picture, so its switch is the slowest.
constexpr int kPlate = 4;

void BM_PlateSwitch(benchmark::State& state) {
    ui::DiagramWindow window;
    if (!bench::showExposed(window)) {
        state.SkipWithError("the diagram window was not exposed");
        return;
    }
    auto* board = &ui::requireControl<QWidget>(window, ui::kDiagramBoard);
    auto* button = &ui::requireControl<QPushButton>(window, ui::kPickerButtonNames[kPlate - 1]);
    {
        // Painting is what is timed: make sure a forced repaint really reaches the board.
        const bench::PaintCounter counter(*board);
        button->click();
        board->repaint();
        if (counter.paints() == 0) {
            state.SkipWithError("the board was not painted");
            return;
        }
    }
    for (auto _ : state) {
        button->click();
        board->repaint();
    }
    QCoreApplication::sendPostedEvents();
}
BENCHMARK(BM_PlateSwitch)->Unit(benchmark::kMicrosecond);

void BM_PlateDecode(benchmark::State& state) {
    const catalogue::PlateBytes bytes = catalogue::diagramPlate(kPlate);
    const QByteArrayView data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (QImage::fromData(data, "JPEG").isNull()) {
        state.SkipWithError("the plate does not decode");
        return;
    }
    for (auto _ : state) {
        const QImage image = QImage::fromData(data, "JPEG");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlateDecode)->Unit(benchmark::kMicrosecond);

} // namespace
