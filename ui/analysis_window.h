#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace orvelle::ui {

// The personality analysis for one main number from 1 to 9, in a scrolling text box the user
// may also select in and type into, with a button for each number below it.
class AnalysisWindow final : public QDialog {
    Q_OBJECT

public:
    // Opens on the analysis for 1.
    explicit AnalysisWindow(QWidget* parent = nullptr);

    // Replaces the whole text, whatever the user typed, and shows it from its beginning.
    void showAnalysis(int number);

protected:
    // A switch of the edition shows the same analysis in the other script.
    void changeEvent(QEvent* event) override;

private:
    QPlainTextEdit& textBox_;
    int number_ = 1;
};

} // namespace orvelle::ui
