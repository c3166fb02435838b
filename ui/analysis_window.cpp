#include "ui/analysis_window.h"

#include "catalogue/analysis_texts.h"
#include "ui/analysis_window_design.h"
#include "ui/qt_text.h"
#include "ui/window_builder.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace orvelle::ui {

AnalysisWindow::AnalysisWindow(QWidget* parent) : QDialog(parent) {
    applyWindowDesign(*this, kAnalysisWindowDesign);
    textBox_ = findControl<QPlainTextEdit>(*this, kAnalysisTextBox);
    for (int number = 1; number <= static_cast<int>(kPickerButtonNames.size()); ++number) {
        const auto name = kPickerButtonNames[static_cast<std::size_t>(number - 1)];
        if (const QPushButton* button = findControl<QPushButton>(*this, name)) {
            connect(button, &QPushButton::clicked, this, [this, number] { showAnalysis(number); });
        }
    }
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
