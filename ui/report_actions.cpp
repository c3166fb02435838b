/*
 * Builds the main window's export and print actions for the chart report. Both actions first ask
 * contentOrSay for the report content, dated today, and stop after a warning when there is none.
 * Export suggests a file in the Documents folder named after the birthday. It adds a suffix from
 * the chosen filter and saves through saveReport, showing any failure reason. Printing wraps the
 * content in a PrintJob, runs it through the print module and warns when the module cannot load or
 * the printer fails.
 */
#include "ui/report_actions.h"

#include "report/report_output.h"
#include "ui/print_module.h"
#include "ui/qt_text.h"
#include "ui/report_saving.h"
#include "ui/report_source.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>

#include <optional>
#include <string_view>

namespace orvelle::ui {
namespace {

constexpr std::string_view kExport = "导出报告…";
constexpr std::string_view kPrint = "打印…";
constexpr std::string_view kExportTitle = "导出报告";
constexpr std::string_view kPrintTitle = "打印报告";
// Followed by the date's eight digits and the extension.
constexpr std::string_view kDefaultName = "命盘-";
constexpr std::string_view kPdfFilter = "PDF 文档 (*.pdf)";
// Compared with the filter the dialog returns, so this text must stay identical to the one passed
// to the dialog.
constexpr std::string_view kPngFilter = "PNG 图片，300 dpi (*.png)";
// The file's native path first, then the reason saveReport gave.
constexpr std::string_view kCannotSave = "无法保存报告“%1”：%2";
constexpr std::string_view kCannotPrint = "无法开始打印。";
constexpr std::string_view kNoPrintModule = "无法开始打印：打印模块“%1”无法载入：%2";
constexpr std::string_view kNoRootNumber = "本元数须是 1 到 9 中的一个数字，才能制作报告。";

// The warning's title follows the caller, so the message box is labelled as export or print.
std::optional<report::ReportContent> contentOrSay(QWidget& window, const engine::Form& form,
                                                  std::string_view title) {
    std::optional<report::ReportContent> content = reportOfChart(form, QDate::currentDate());
    if (!content) {
        QMessageBox::warning(&window, toQString(title), toQString(kNoRootNumber));
    }
    return content;
}

void exportReport(QWidget& window, const engine::Form& form) {
    const std::optional<report::ReportContent> content = contentOrSay(window, form, kExportTitle);
    if (!content) {
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With a birthday of 19900101, the suggestion is <Documents>/命盘-19900101.pdf, with PDF as the
    // first filter.
    const QString suggested =
        QDir(folder).filePath(toQString(kDefaultName) + content->birthday + QStringLiteral(".pdf"));
    QString chosenFilter;
    const QString chosen = QFileDialog::getSaveFileName(
        &window, toQString(kExportTitle), suggested,
        toQString(kPdfFilter) + QStringLiteral(";;") + toQString(kPngFilter), &chosenFilter);
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) {
        return;
    }
    // A typed .pdf or .png is kept; any other name gets a suffix from the filter. "chart" with the
    // PNG filter becomes "chart.png". "chart.pdf" stays PDF even under the PNG filter, because
    // saveReport decides by the suffix.
    const QString path = withReportSuffix(chosen, chosenFilter == toQString(kPngFilter));
    if (const std::optional<QString> failure = saveReport(*content, path)) {
        QMessageBox::warning(&window, toQString(kExportTitle),
                             toQString(kCannotSave).arg(QDir::toNativeSeparators(path), *failure));
    }
}

void printReportOf(QWidget& window, const engine::Form& form) {
    const std::optional<report::ReportContent> content = contentOrSay(window, form, kPrintTitle);
    if (!content) {
        return;
    }
    printWithDialog(window, *content);
}

} // namespace

// Both lambdas capture window and form by reference. The actions are children of window and are
// deleted with it, but form must outlive them.
QList<QAction*> reportActions(QWidget& window, const engine::Form& form) {
    auto* exportAction = new QAction(toQString(kExport), &window);
    exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QObject::connect(exportAction, &QAction::triggered, &window,
                     [&window, &form] { exportReport(window, form); });

    auto* printAction = new QAction(toQString(kPrint), &window);
    printAction->setShortcut(QKeySequence::Print);
    QObject::connect(printAction, &QAction::triggered, &window,
                     [&window, &form] { printReportOf(window, form); });
    return {exportAction, printAction};
}

print::PrintOutcome printWithDialog(QWidget& window, const report::ReportContent& content,
                                    const QString& pdfFile) {
    print::PrintJob job;
    job.parent = &window;
    job.title = toQString(kPrintTitle);
    job.pdfFile = pdfFile;
    // Content is captured by reference, so it must stay alive for as long as the job may paint.
    job.paintPages = [&content](QPagedPaintDevice& printer) {
        return report::printReport(content, printer);
    };
    const PrintResult result = runPrintJob(job);
    // A module failure comes with the PrinterFailed outcome, so it is checked first and only one
    // warning is shown. Other outcomes, such as a cancelled dialog, show nothing.
    if (!result.moduleFailure.isEmpty()) {
        QMessageBox::warning(&window, job.title,
                             toQString(kNoPrintModule)
                                 .arg(QDir::toNativeSeparators(printModulePath()),
                                      result.moduleFailure));
    } else if (result.outcome == print::PrintOutcome::PrinterFailed) {
        QMessageBox::warning(&window, job.title, toQString(kCannotPrint));
    }
    return result.outcome;
}

} // namespace orvelle::ui
