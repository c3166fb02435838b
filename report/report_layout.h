#pragma once

#include "report/report_content.h"

#include <QRectF>

#include <functional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace orvelle::report {

// An A4 page, portrait, and the margins every printer can print within.
inline constexpr double kPageWidthMm = 210.0;
inline constexpr double kPageHeightMm = 297.0;
inline constexpr double kMarginMm = 20.0;

// One report laid out on A4 pages for one paint device, whose origin must be the paper's
// top-left corner (a QPdfWriter or a QPrinter with no margins of its own, or an image of the
// page). The first page carries the title, the cup and the root number's tables; the analysis
// follows and runs on to further pages only as far as it needs.
class ReportLayout {
public:
    ReportLayout(const ReportContent& content, const QPaintDevice& device);
    ~ReportLayout();
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    int pageCount() const;
    // Paints page `page` (from 0) onto a painter open on a device like the one laid out for.
    void paintPage(QPainter& painter, int page) const;

    // Where the frame around the cup stands on the first page, in millimetres from the page's
    // top-left corner.
    QRectF cupFrameMm() const;

private:
    // What one page paints, in the order laid out.
    using Page = std::vector<std::function<void(QPainter&)>>;
    class Flow;

    double pixelsPerMm_ = 1.0;
    QRectF cupFrame_; // device pixels
    std::vector<Page> pages_;
};

} // namespace orvelle::report
