#pragma once

#include "engine/form.h"

#include <QList>

class QAction;
class QPrinter;
class QWidget;

namespace orvelle::report {
struct ReportContent;
}

namespace orvelle::ui {

// 导出报告… (Ctrl+E) and 打印… (Ctrl+P) for the window's menu: the report of the chart the
// form shows, saved through the platform's save dialog or printed through its print dialog.
// Both need a whole chart; the window enables them with its other chart actions.
QList<QAction*> reportActions(QWidget& window, const engine::Form& form);

// Opens the print dialog for `printer` and prints the report on it if the user accepts; nothing
// is printed when the dialog is cancelled. Returns whether it printed.
bool printWithDialog(QWidget& window, const report::ReportContent& content, QPrinter& printer);

} // namespace orvelle::ui
