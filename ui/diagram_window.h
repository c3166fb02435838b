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

    void showPlate(int digit);

private:
    PlateBoard& board_;
};

} // namespace orvelle::ui
