#include "ui/diagram_window.h"

#include "catalogue/diagram_plates.h"
#include "catalogue/diagram_plates_2x.h"
#include "catalogue/traditional_diagram_plates.h"
#include "ui/diagram_window_design.h"
#include "ui/plate_board.h"
#include "ui/script_edition.h"
#include "ui/window_builder.h"

#include <QEvent>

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
    digit_ = digit;
    // The board decodes a plate only when it paints it, so the other edition's plates cost
    // nothing until they are shown.
    if (currentScript() == Script::Traditional) {
        board_.setPlate(catalogue::traditionalDiagramPlate(digit),
                        catalogue::traditionalDiagramPlate2x(digit));
    } else {
        board_.setPlate(catalogue::diagramPlate(digit), catalogue::diagramPlate2x(digit));
    }
    setInEdition(board_, "accessibleName", plateName().arg(digit));
}

void DiagramWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        showPlate(digit_);
    }
    QDialog::changeEvent(event);
}

} // namespace orvelle::ui
