#pragma once

#include "report/report_content.h"

#include <QImage>

#include <vector>

class QIODevice;
class QPagedPaintDevice;

// The report made into what leaves the program: a PDF file, a picture or paper.
namespace orvelle::report {

// Writes the report as a PDF document of A4 pages, its text real text in fonts embedded as
// subsets. Returns false when the device refused the bytes.
bool writePdf(const ReportContent& content, QIODevice& out);

// The report's pages as pictures of A4 sheets at `dotsPerInch` (2480 x 3508 pixels at 300), white
// behind.
std::vector<QImage> reportPages(const ReportContent& content, int dotsPerInch = 300);

// Prints the report on a printer the caller has chosen and set to print the whole sheet (the
// layout keeps its own margins, measured from the paper's edge). Returns false when the printer
// could not be started.
bool printReport(const ReportContent& content, QPagedPaintDevice& printer);

} // namespace orvelle::report
