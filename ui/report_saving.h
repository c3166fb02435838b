#pragma once

#include "report/report_content.h"

#include <QString>

#include <optional>

namespace orvelle::ui {

// The report written to `path`: a PNG picture at 300 dpi when the name ends in .png, a PDF
// document otherwise. Written to a temporary file beside it and renamed only once complete, so
// that nothing half-written is ever left under the name. Nothing on success; otherwise why it
// failed, in words for the user.
std::optional<QString> saveReport(const report::ReportContent& content, const QString& path);

// The name the user chose, given the extension of the chosen kind when it has neither .pdf
// nor .png; `pngChosen` says which kind the save dialog's filter offered.
QString withReportSuffix(const QString& path, bool pngChosen);

} // namespace orvelle::ui
