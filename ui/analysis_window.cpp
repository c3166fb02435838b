/*
 * Shows one of nine analysis texts in a window built from kAnalysisWindowDesign. The nine picker
 * buttons call showAnalysis, which records the number so that a change of script edition can show
 * the same text again in the other script.
 */
#include "ui/analysis_window.h"

#include "catalogue/analysis_texts.h"
#include "ui/analysis_window_design.h"
#include "ui/qt_text.h"
#include "ui/script_edition.h"
#include "ui/window_builder.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace orvelle::ui {
namespace {

// What a screen reader calls the button and the text of analysis %1.
QString analysisName() {
    return QStringLiteral("本元数 %1 的命格分析");
}

// Builds the window's controls and wires its buttons; returns the text box.
QPlainTextEdit& build(AnalysisWindow& window) {
    applyWindowDesign(window, kAnalysisWindowDesign);
    connectPickerButtons(window, [&window](int number) { window.showAnalysis(number); });
    namePickerButtons(window, analysisName());
    return requireControl<QPlainTextEdit>(window, kAnalysisTextBox);
}

} // namespace

// build runs in the member initialiser because textBox_ is a reference and must be bound there. So
// the controls exist before showAnalysis(1) runs.
AnalysisWindow::AnalysisWindow(QWidget* parent) : QDialog(parent), textBox_(build(*this)) {
    showAnalysis(1);
}

void AnalysisWindow::showAnalysis(int number) {
    number_ = number;
    const bool traditional = currentScript() == Script::Traditional;
    textBox_.setPlainText(toDisplayText(traditional ? catalogue::traditionalAnalysisText(number)
                                                    : catalogue::analysisText(number)));
    textBox_.moveCursor(QTextCursor::Start);
    setInEdition(textBox_, "accessibleName", analysisName().arg(number));
}

void AnalysisWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // number_ still holds the last number shown, so the same text is fetched again in
        // whichever script is now current.
        showAnalysis(number_);
    }
    QDialog::changeEvent(event);
}

} // namespace orvelle::ui
