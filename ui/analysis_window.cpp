#include "ui/analysis_window.h"

#include "catalogue/analysis_texts.h"
#include "ui/analysis_window_design.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QPlainTextEdit>

namespace orvelle::ui {

AnalysisWindow::AnalysisWindow(QWidget* parent) : QDialog(parent) {
    applyWindowDesign(*this, kAnalysisWindowDesign);
    textBox_ = findControl<QPlainTextEdit>(*this, kAnalysisTextBox);
    connectPickerButtons(*this, [this](int number) { showAnalysis(number); });
    showAnalysis(1);
}

void AnalysisWindow::showAnalysis(int number) {
    if (!textBox_) {
        return;
    }
    textBox_->setPlainText(toDisplayText(catalogue::analysisText(number)));
    textBox_->moveCursor(QTextCursor::Start);
}

} // namespace orvelle::ui
