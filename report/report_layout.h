#pragma once

#include "report/report_content.h"

#include <QImage>
#include <QRectF>

#include <functional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace orvelle::report {

// An A4 page, portrait, and the margins every printer can print within.
inline constexpr double kPageWidthMm = 210.0;
inline constexpr double kPageHeightMm = 297.0;
inline constexpr double kMarginMm = 12.0;

// The body text's sizes, largest first, and the size of the cup's values in the window's
// pixels (its boxes are 24 pixels high).
inline constexpr double kLargestBodyPoints = 10.0;
inline constexpr double kSmallestBodyPoints = 9.0;
inline constexpr int kCupValuePixels = 17;

// One report laid out on A4 pages, the same for every paint device it is painted on, whose
// origin must be the paper's top-left corner (a QPdfWriter or a QPrinter with no margins of its
// own, or an image of the page). The first page carries the cup with the title, the birthday and
// the root number's tables beside it; the analysis follows in two columns. Its body is set at the
// largest size that needs no more pages than the smallest, so a report takes a second page only
// where its text does not fit one at the smallest size.
class ReportLayout {
public:
    explicit ReportLayout(const ReportContent& content);
    ~ReportLayout();
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    int pageCount() const;
    double bodyPoints() const { return bodyPoints_; }
    // Paints page `page` (from 0) at the resolution of the device the painter is open on.
    void paintPage(QPainter& painter, int page) const;

    // Where the frame around the cup stands on the first page, in millimetres from the page's
    // top-left corner.
    QRectF cupFrameMm() const;

private:
    // What one page paints, in the order laid out.
    using Page = std::vector<std::function<void(QPainter&)>>;
    class Flow;

    void layOut(const ReportContent& content, const QPaintDevice& device, double bodyPoints);

    // The fonts are measured, and everything placed, on a picture of this fine resolution, so
    // that a page breaks its lines alike on a PDF, a picture and a printer.
    QImage reference_;
    double pixelsPerMm_ = 1.0;
    double bodyPoints_ = kLargestBodyPoints;
    QRectF cupFrame_; // the reference's pixels
    std::vector<Page> pages_;
};

} // namespace orvelle::report
