#include "ui/diagram_window.h"

#include "catalogue/diagram_plates.h"
#include "catalogue/diagram_plates_2x.h"
#include "ui/diagram_window_design.h"
#include "ui/plate_board.h"
#include "ui/window_builder.h"

namespace orvelle::ui {
namespace {

// What a screen reader calls the button and the plate of digit %1.
QString plateName() {
    return QStringLiteral("模型图示 %1-%1");
}

// Builds the window's controls and wires its buttons; returns the board.
PlateBoard& build(DiagramWindow& window) {
    applyWindowDesign(window, kDiagramWindowDesign);
    connectPickerButtons(window, [&window](int digit) { window.showPlate(digit); });
    namePickerButtons(window, plateName());
    return requireControl<PlateBoard>(window, kDiagramBoard);
}

} // namespace

DiagramWindow::DiagramWindow(QWidget* parent) : QDialog(parent), board_(build(*this)) {
    showPlate(1);
}

void DiagramWindow::showPlate(int digit) {
    board_.setPlate(catalogue::diagramPlate(digit), catalogue::diagramPlate2x(digit));
    board_.setAccessibleName(plateName().arg(digit));
}

} // namespace orvelle::ui
