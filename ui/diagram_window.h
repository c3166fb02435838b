#pragma once

#include <QDialog>

namespace orvelle::ui {

class PlateBoard;

// One model-diagram plate at a time on a drawing board, with a button for each digit below it.
class DiagramWindow final : public QDialog {
    Q_OBJECT

public:
    // Opens on the plate for 1.
    explicit DiagramWindow(QWidget* parent = nullptr);

    // Shows the plate of the edition shown (ui/script_edition.h).
    void showPlate(int digit);

protected:
    // A switch of the edition shows the same plate in the other script.
    void changeEvent(QEvent* event) override;

private:
    PlateBoard& board_;
    int digit_ = 1;
};

} // namespace orvelle::ui
