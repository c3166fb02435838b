#include "report/report_layout.h"

#include "catalogue/analysis_texts.h"
#include "report/report_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace orvelle::report {
namespace {

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// One of the report's own words, in the edition the content asks for.
QString words(const ReportContent& content, std::string_view simplified) {
    return content.inEdition ? content.inEdition(simplified) : toQString(simplified);
}

// The resolution everything is measured and placed at.
constexpr double kLayoutDotsPerInch = 1200;

// A CJK sans at a size in points, given in the reference's pixels: a size in points would be
// resolved again for every device the page is painted on, on top of the painter's scaling.
// WenQuanYi Micro Hei first: fonts that map the Kangxi radicals onto the same glyphs as the
// ideographs (Noto Sans CJK does) make Qt's PDF writer record 生 as the radical ⽣, and the
// PDF's text then neither searches nor copies as Chinese.
QFont reportFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("微软雅黑"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(points / 72 * kLayoutDotsPerInch)));
    font.setBold(bold);
    return font;
}

// The window's pixels at a fifth of a millimetre: the cup 55 mm wide, its values at 9.6 points.
constexpr double kCupMmPerPixel = 0.2;
constexpr int kCupCaptionPixels = 12;
constexpr double kTitlePoints = 16;
constexpr double kHeadingPoints = 12;
constexpr double kRootPoints = 26;
constexpr double kFooterPoints = 7.5;
// Lines a fixed share of the font's size apart, the same on every device: a font's own height is
// rounded to whole pixels on a picture, which would break its pages elsewhere.
constexpr double kLinePitch = 1.46;
constexpr double kColumnGapMm = 7;
constexpr double kFooterMm = 7; // the footer's band at the foot of the page, inside the margin
constexpr double kBodySizeStep = 0.5;
const QColor kText(0, 0, 0);
const QColor kRule(128, 128, 128);
const QColor kRootColour(255, 0, 0);   // the root number's colour in the window
const QColor kLetterColour(0, 0, 255); // the chart letters' colour in the window
const QColor kSetApartBack(240, 240, 248);
const QColor kSetApartBar(88, 48, 224);

// Draws a laid-out line at `at`. Qt thickens a font that has no bold face of its own only where
// it draws small glyphs unscaled, never through the scaling a picture of the page is painted
// with; there the glyphs' outlines are drawn thickened instead, by a 48th of the em, about as
// much as a PDF viewer shows Qt's PDF writer's bold. A PDF keeps its text as text.
void drawLine(QPainter& painter, const QTextLine& line, const QPointF& at, const QColor& colour,
              bool bold) {
    painter.setPen(colour);
    if (!bold || painter.paintEngine()->type() != QPaintEngine::Raster) {
        line.draw(&painter, at);
        return;
    }
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const bool hasBoldFace = font.styleName().contains(u"Bold", Qt::CaseInsensitive);
        QPainterPath outline;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            outline.addPath(font.pathForGlyph(glyphs.at(i)).translated(at + positions.at(i)));
        }
        painter.fillPath(outline, colour);
        if (!hasBoldFace) {
            painter.strokePath(outline, QPen(colour, font.pixelSize() / 48, Qt::SolidLine,
                                             Qt::RoundCap, Qt::RoundJoin));
        }
    }
}

// Text laid out as one line, unbroken, in unhinted widths.
std::shared_ptr<QTextLayout> singleLine(const QString& text, const QFont& font,
                                        const QPaintDevice& device) {
    auto layout = std::make_shared<QTextLayout>(text, font, const_cast<QPaintDevice*>(&device));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

} // namespace

// Sets text down two columns a page, starting the right column where the left is full and a
// new page where the right is. The columns of the first page start below its heading block,
// each at its own height.
class ReportLayout::Flow {
public:
    Flow(ReportLayout& report, const QPaintDevice& device, double leftTop, double rightTop)
        : report_(report), device_(device), mm_(report.pixelsPerMm_),
          width_((kPageWidthMm - 2 * kMarginMm - kColumnGapMm) / 2 * mm_),
          bottom_((kPageHeightMm - kMarginMm - kFooterMm) * mm_), tops_{leftTop, rightTop},
          y_(leftTop) {}

    // Leaves `pixels` free below the last line, unless a column starts there anyway.
    void gap(double pixels) {
        if (y_ > tops_.at(column_)) {
            y_ += pixels;
        }
    }

    // A paragraph broken into lines across the column, less `indent`; `setApart` draws a tinted
    // band with a bar on its left behind it.
    void paragraph(const QString& text, const QFont& font, const QColor& colour, double indent = 0,
                   bool setApart = false) {
        auto layout =
            std::make_shared<QTextLayout>(text, font, const_cast<QPaintDevice*>(&device_));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Unhinted widths: the lines break alike on a picture, a PDF and a printer.
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width_ - indent);
        }
        layout->endLayout();

        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double height = pitch(font);
            // No paragraph leaves its first line alone at a column's foot, nor its last at the
            // head of the next.
            const bool keepTwo =
                layout->lineCount() >= 2 && (i == 0 || i == layout->lineCount() - 2);
            if (y_ + (keepTwo ? 2 : 1) * height > bottom_) {
                nextColumn();
            }
            const double left = columnLeft();
            // The line sits in the middle of its spacing.
            const QPointF at(left + indent, y_ + (height - line.height()) / 2 - line.y());
            const QRectF band(left + indent - 1.5 * mm_, y_, width_ - indent + 1.5 * mm_, height);
            report_.pages_.back().push_back(
                [layout, i, at, colour, band, setApart, mm = mm_](QPainter& painter) {
                    if (setApart) {
                        painter.fillRect(band, kSetApartBack);
                        painter.fillRect(QRectF(band.left(), band.top(), 0.8 * mm, band.height()),
                                         kSetApartBar);
                    }
                    drawLine(painter, layout->lineAt(i), at, colour, layout->font().bold());
                });
            y_ += height;
        }
    }

private:
    double pitch(const QFont& font) const { return font.pixelSize() * kLinePitch; }

    double columnLeft() const {
        const auto column = static_cast<double>(column_);
        return (kMarginMm + column * kColumnGapMm) * mm_ + column * width_;
    }

    void nextColumn() {
        if (column_ == 0) {
            column_ = 1;
        } else {
            report_.pages_.emplace_back();
            column_ = 0;
            tops_ = {kMarginMm * mm_, kMarginMm * mm_};
        }
        y_ = tops_.at(column_);
    }

    ReportLayout& report_;
    const QPaintDevice& device_;
    double mm_;
    double width_;
    double bottom_;
    std::array<double, 2> tops_;
    std::size_t column_ = 0;
    double y_;
};

namespace {

// The cup as the window draws it, scaled into `frame`.
void paintCup(QPainter& painter, const CupDrawing& cup, const QRectF& frame, double scale) {
    painter.save();
    painter.setPen(QPen(kRule, 0.3 * scale / kCupMmPerPixel));
    painter.drawRoundedRect(frame, 2 * scale, 2 * scale);
    painter.translate(frame.topLeft());
    painter.scale(scale, scale);
    painter.setPen(QPen(kText, 1.0));
    for (const QRectF& panel : cup.panels) {
        painter.fillRect(panel, Qt::white);
        painter.drawRect(panel);
    }
    QFont font = reportFont(kLargestBodyPoints);
    font.setPixelSize(kCupCaptionPixels);
    painter.setFont(font);
    for (const CupText& caption : cup.captions) {
        painter.setPen(caption.colour);
        painter.drawText(caption.box, Qt::AlignCenter | Qt::TextDontClip, caption.text);
    }
    font.setPixelSize(kCupValuePixels);
    painter.setFont(font);
    for (const CupText& value : cup.values) {
        painter.setPen(QPen(kRule, 0.6));
        painter.drawRect(value.box);
        painter.setPen(value.colour);
        painter.drawText(value.box, Qt::AlignCenter | Qt::TextDontClip, value.text);
    }
    painter.restore();
}

QString pageFooter(const ReportContent& content, int page, int pages) {
    return QStringLiteral("%1 %2　　%3%4%5%6%7")
        .arg(content.programName, content.version, words(content, text::kPageBefore))
        .arg(page)
        .arg(words(content, text::kPageOf))
        .arg(pages)
        .arg(words(content, text::kPageAfter));
}

// One line of text at `at`, in a box of its own height or `least`; returns the box's height.
double placeLine(std::vector<std::function<void(QPainter&)>>& page, const QPaintDevice& device,
                 const QPointF& at, const QString& text, const QFont& font, const QColor& colour,
                 double least = 0) {
    const std::shared_ptr<QTextLayout> layout = singleLine(text, font, device);
    const QTextLine line = layout->lineAt(0);
    const double height = std::max({line.height(), font.pixelSize() * kLinePitch, least});
    // The line sits in the middle of its box.
    const QPointF origin(at.x(), at.y() + (height - line.height()) / 2 - line.y());
    page.push_back([layout, origin, colour](QPainter& painter) {
        drawLine(painter, layout->lineAt(0), origin, colour, layout->font().bold());
    });
    return height;
}

} // namespace

ReportLayout::ReportLayout(const ReportContent& content)
    : reference_(1, 1, QImage::Format_RGB32), pixelsPerMm_(kLayoutDotsPerInch / 25.4) {
    const int dotsPerMetre = static_cast<int>(std::lround(kLayoutDotsPerInch / 0.0254));
    reference_.setDotsPerMeterX(dotsPerMetre);
    reference_.setDotsPerMeterY(dotsPerMetre);
    const QPaintDevice& device = reference_;
    if (content.rootNumber < 1 || content.rootNumber > 9) {
        throw std::invalid_argument("a report needs a root number from 1 to 9");
    }
    // The fewest pages any readable size gives, at the largest size that gives them.
    layOut(content, device, kSmallestBodyPoints);
    const int fewest = pageCount();
    for (double points = kLargestBodyPoints; points > kSmallestBodyPoints;
         points -= kBodySizeStep) {
        layOut(content, device, points);
        if (pageCount() == fewest) {
            return;
        }
    }
    layOut(content, device, kSmallestBodyPoints);
}

void ReportLayout::layOut(const ReportContent& content, const QPaintDevice& device,
                          double bodyPoints) {
    bodyPoints_ = bodyPoints;
    pages_.assign(1, {});
    Page& first = pages_.front();
    const double mm = pixelsPerMm_;
    const double left = kMarginMm * mm;
    const double top = kMarginMm * mm;
    const double width = (kPageWidthMm - 2 * kMarginMm) * mm;

    // The cup at the top left.
    const double scale = kCupMmPerPixel * mm;
    cupFrame_ =
        QRectF(left, top, content.cup.size.width() * scale, content.cup.size.height() * scale);
    first.push_back([cup = content.cup, frame = cupFrame_, scale](QPainter& painter) {
        paintCup(painter, cup, frame, scale);
    });

    // Beside it the title, the birthday and the day made, then the root number and its tables.
    const QPointF blockAt(cupFrame_.right() + 8 * mm, top);
    double y = blockAt.y();
    const auto line = [&](const QString& text, const QFont& font, const QColor& colour) {
        y += placeLine(first, device, QPointF(blockAt.x(), y), text, font, colour);
    };
    line(words(content, text::kTitle), reportFont(kTitlePoints, true), kText);
    line(words(content, text::kBirthday) + content.birthday, reportFont(bodyPoints), kText);
    line(words(content, text::kMade) + content.made.toString(words(content, text::kDateFormat)),
         reportFont(bodyPoints), kText);
    y += 1.5 * mm;
    first.push_back(
        [from = QPointF(blockAt.x(), y), to = QPointF(left + width, y), mm](QPainter& painter) {
            painter.setPen(QPen(kRule, 0.3 * mm));
            painter.drawLine(from, to);
        });
    y += 2 * mm;

    // 本元数 and the number side by side, on the number's line.
    const QFont rootFont = reportFont(kRootPoints, true);
    const QFont rootLabelFont = reportFont(kHeadingPoints, true);
    const QString rootLabel = words(content, text::kRootNumber);
    const double labelWidth =
        QFontMetricsF(rootLabelFont, &device).horizontalAdvance(rootLabel) + 3 * mm;
    const double rootHeight = placeLine(first, device, QPointF(blockAt.x() + labelWidth, y),
                                        QString::number(content.rootNumber), rootFont, kRootColour);
    placeLine(first, device, QPointF(blockAt.x(), y), rootLabel, rootLabelFont, kLetterColour,
              rootHeight);
    y += rootHeight;
    for (const QString& row : {words(content, text::kElementEast) + content.tables.elementEast,
                               words(content, text::kElementWest) + content.tables.elementWest,
                               words(content, text::kColourShape) + content.tables.colourShape}) {
        line(row, reportFont(bodyPoints), kText);
    }

    // The analysis's heading at the head of the left column, below the cup; the right column
    // starts below the block beside the cup, or below the cup where the block overhangs it.
    y += 4 * mm;
    const double columnWidth = (width - kColumnGapMm * mm) / 2;
    const double rightLeft = left + columnWidth + kColumnGapMm * mm;
    const double leftRight = left + columnWidth;
    const double rightTop =
        cupFrame_.right() > rightLeft ? std::max(y, cupFrame_.bottom() + 4 * mm) : y;
    double leftTop = blockAt.x() < leftRight ? std::max(y, cupFrame_.bottom() + 4 * mm)
                                             : cupFrame_.bottom() + 4 * mm;
    leftTop +=
        placeLine(first, device, QPointF(left, leftTop),
                  words(content, text::kAnalysisBefore) + QString::number(content.rootNumber) +
                      words(content, text::kAnalysisAfter),
                  reportFont(kHeadingPoints, true), kText);
    leftTop += 1 * mm;

    // The analysis of the root number: its paragraphs as the catalogue holds them, the lines of
    // strengths and weaknesses set apart.
    Flow flow(*this, device, leftTop, rightTop);
    const QString analysis = content.analysis.isEmpty()
                                 ? toQString(catalogue::analysisText(content.rootNumber))
                                 : content.analysis;
    for (const QString& text : analysis.split(QStringLiteral("\r\n"))) {
        const QString paragraph = text.trimmed();
        if (paragraph.isEmpty()) {
            flow.gap(bodyPoints / 72 * 25.4 * 0.4 * mm);
            continue;
        }
        const bool setApart = paragraph.startsWith(words(content, text::kStrengths)) ||
                              paragraph.startsWith(words(content, text::kWeaknesses));
        flow.paragraph(paragraph, reportFont(bodyPoints, setApart), kText, setApart ? 2.5 * mm : 0,
                       setApart);
    }

    // Each page's footer: the program, its version and the page.
    const int pages = pageCount();
    const double footerTop = (kPageHeightMm - kMarginMm - kFooterMm + 2.5) * mm;
    for (int page = 0; page < pages; ++page) {
        Page& onPage = pages_[static_cast<std::size_t>(page)];
        onPage.push_back([from = QPointF(left, footerTop), to = QPointF(left + width, footerTop),
                          mm](QPainter& painter) {
            painter.setPen(QPen(kRule, 0.2 * mm));
            painter.drawLine(from, to);
        });
        const QString footer = pageFooter(content, page + 1, pages);
        const QFont font = reportFont(kFooterPoints);
        const double footerWidth = singleLine(footer, font, device)->lineAt(0).naturalTextWidth();
        placeLine(onPage, device, QPointF(left + (width - footerWidth) / 2, footerTop + 0.5 * mm),
                  footer, font, kRule);
    }
}

ReportLayout::~ReportLayout() = default;

int ReportLayout::pageCount() const {
    return static_cast<int>(pages_.size());
}

void ReportLayout::paintPage(QPainter& painter, int page) const {
    painter.save();
    const double scale = painter.device()->logicalDpiY() / kLayoutDotsPerInch;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const auto& painting : pages_.at(static_cast<std::size_t>(page))) {
        painting(painter);
    }
    painter.restore();
}

QRectF ReportLayout::cupFrameMm() const {
    return {cupFrame_.left() / pixelsPerMm_, cupFrame_.top() / pixelsPerMm_,
            cupFrame_.width() / pixelsPerMm_, cupFrame_.height() / pixelsPerMm_};
}

} // namespace orvelle::report
