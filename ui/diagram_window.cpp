#include "ui/diagram_window.h"

#include "catalogue/diagram_plates.h"
#include "ui/diagram_window_design.h"
#include "ui/plate_board.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QPushButton>

namespace orvelle::ui {

DiagramWindow::DiagramWindow(QWidget* parent) : QDialog(parent) {
    applyWindowDesign(*this, kDiagramWindowDesign);
    board_ = findControl<PlateBoard>(*this, kDiagramBoard);
    for (int digit = 1; digit <= static_cast<int>(kPickerButtonNames.size()); ++digit) {
        const auto name = kPickerButtonNames[static_cast<std::size_t>(digit - 1)];
        if (const QPushButton* button = findControl<QPushButton>(*this, name)) {
            connect(button, &QPushButton::clicked, this, [this, digit] { showPlate(digit); });
        }
    }
    showPlate(1);
}

void DiagramWindow::showPlate(int digit) {
    if (board_) {
        board_->setPlate(catalogue::diagramPlate(digit));
    }
}

} // namespace orvelle::ui
