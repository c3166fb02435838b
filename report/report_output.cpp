/*
 * Turns one report's content into what leaves the program: a PDF written to a device, a picture of
 * each page, or pages on a printer. Each path builds its own ReportLayout from the content and
 * paints the pages in order through paintPage. The PDF and printer paths share paintPages, which
 * starts a new device page between pages. The picture path gives each page its own white QImage,
 * whose dots per metre tell paintPage how far to scale.
 */
#include "report/report_output.h"

#include "report/report_layout.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace orvelle::report {
namespace {

// The PDF's own coordinates: fine enough that no placement is rounded visibly.
constexpr int kPdfDotsPerInch = 1200;

// Paints every page, starting a new one on the device between them; false when the painter
// could not start on it.
template <typename PagedDevice> bool paintPages(const ReportContent& content, PagedDevice& device) {
    // The layout measures on its own reference picture, so it is built before the painter starts;
    // a root number outside 1 to 9 throws here, before anything is painted.
    const ReportLayout layout(content);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    for (int page = 0; page < layout.pageCount(); ++page) {
        // The device is already on its first page once begin succeeds, so a new page is asked for
        // only between pages.
        if (page > 0 && !device.newPage()) {
            return false;
        }
        layout.paintPage(painter, page);
    }
    // The result of end is returned, so a device that fails while finishing still gives false.
    return painter.end();
}

} // namespace

bool writePdf(const ReportContent& content, QIODevice& out) {
    QPdfWriter writer(&out);
    writer.setResolution(kPdfDotsPerInch);
    // No margins of the writer's own, so the page's origin is the paper's corner, where the layout
    // measures from.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    writer.setTitle(content.birthday);
    writer.setCreator(content.programName + QLatin1Char(' ') + content.version);
    return paintPages(content, writer);
}

std::vector<QImage> reportPages(const ReportContent& content, int dotsPerInch) {
    const double pixelsPerMm = dotsPerInch / 25.4;
    // At 300 dots per inch: 210 × 300 / 25.4 = 2480.3, rounded to 2480; 297 × 300 / 25.4 = 3507.9,
    // rounded to 3508.
    const QSize pageSize(static_cast<int>(std::lround(kPageWidthMm * pixelsPerMm)),
                         static_cast<int>(std::lround(kPageHeightMm * pixelsPerMm)));
    // At 300, 300 / 0.0254 = 11811; paintPage reads this back as about 300 logical dots per inch
    // and scales by 300 / 1200 = 0.25.
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    const ReportLayout layout(content);
    std::vector<QImage> pages;
    for (int index = 0; index < layout.pageCount(); ++index) {
        QImage page(pageSize, QImage::Format_RGB32);
        page.setDotsPerMeterX(dotsPerMetre);
        page.setDotsPerMeterY(dotsPerMetre);
        // The layout paints only its own marks, so the sheet is made white first.
        page.fill(Qt::white);
        QPainter painter(&page);
        layout.paintPage(painter, index);
        painter.end();
        pages.push_back(std::move(page));
    }
    return pages;
}

bool printReport(const ReportContent& content, QPagedPaintDevice& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    return paintPages(content, printer);
}

} // namespace orvelle::report
