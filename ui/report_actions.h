#pragma once

#include "engine/form.h"
#include "print/print_job.h"

#include <QList>

class QAction;
class QString;
class QWidget;

namespace orvelle::report {
struct ReportContent;
}

namespace orvelle::ui {

// 导出报告… (Ctrl+E) and 打印… (Ctrl+P) for the window's menu: the report of the chart the
// form shows, saved through the platform's save dialog or printed through its print dialog.
// Both need a whole chart; the window enables them with its other chart actions.
QList<QAction*> reportActions(QWidget& window, const engine::Form& form);

// Opens the print dialog and prints the report on the printer the user chooses; nothing is
// printed when the dialog is cancelled. With `pdfFile` set, the report is printed into that PDF
// file without a dialog. A failure is told to the user before it is returned.
print::PrintOutcome printWithDialog(QWidget& window, const report::ReportContent& content,
                                    const QString& pdfFile = {});

} // namespace orvelle::ui
