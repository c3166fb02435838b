#include "ui/diagram_window.h"

#include "catalogue/diagram_plates.h"
#include "ui/diagram_window_design.h"
#include "ui/plate_board.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

namespace orvelle::ui {

DiagramWindow::DiagramWindow(QWidget* parent) : QDialog(parent) {
    applyWindowDesign(*this, kDiagramWindowDesign);
    board_ = findControl<PlateBoard>(*this, kDiagramBoard);
    connectPickerButtons(*this, [this](int digit) { showPlate(digit); });
    showPlate(1);
}

void DiagramWindow::showPlate(int digit) {
    if (board_) {
        board_->setPlate(catalogue::diagramPlate(digit));
    }
}

} // namespace orvelle::ui
