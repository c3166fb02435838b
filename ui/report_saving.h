#pragma once

#include "report/report_content.h"

#include <QString>

#include <optional>

namespace orvelle::ui {

// The report written to `path`: a PDF document, or when the name ends in .png an A4 page at
// 300 dpi, a second page beside it under pagePath(path, 2). Each file is written to a temporary
// file beside it and renamed only once all are complete, so that nothing half-written is ever
// left under their names and a report is saved whole or not at all. Nothing on success;
// otherwise why it failed, in words for the user.
std::optional<QString> saveReport(const report::ReportContent& content, const QString& path);

// The file of page `page` (from 1) of a picture report saved as `path`: `path` itself for the
// first, `命盘-19851023-2.png` beside `命盘-19851023.png` for the second.
QString pagePath(const QString& path, int page);

// The name the user chose, given the extension of the chosen kind when it has neither .pdf
// nor .png; `pngChosen` says which kind the save dialog's filter offered.
QString withReportSuffix(const QString& path, bool pngChosen);

} // namespace orvelle::ui
