#include "report/report_layout.h"

#include "catalogue/analysis_texts.h"
#include "report/report_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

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

// A CJK sans at a size in points, so that it prints at its true size. WenQuanYi Micro Hei first:
// fonts that map the Kangxi radicals onto the same glyphs as the ideographs (Noto Sans CJK
// does) make Qt's PDF writer record 生 as the radical ⽣, and the PDF's text then neither
// searches nor copies as Chinese.
QFont reportFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("微软雅黑"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The window's pixels at a quarter of a millimetre: the cup 80 mm wide, as big as it reads well.
constexpr double kCupMmPerPixel = 0.25;
constexpr double kTitlePoints = 18;
constexpr double kBodyPoints = 10;
constexpr double kHeadingPoints = 13;
constexpr double kRootPoints = 28;
constexpr double kFooterPoints = 8;
constexpr double kLineSpacing = 1.4; // line height over the font's own
const QColor kText(0, 0, 0);
const QColor kRule(128, 128, 128);
const QColor kRootColour(255, 0, 0);   // the root number's colour in the window
const QColor kLetterColour(0, 0, 255); // the chart letters' colour in the window
const QColor kSetApartBack(240, 240, 248);
const QColor kSetApartBar(88, 48, 224);

} // namespace

// Places text and drawings down the pages, starting a new page where the next line would run
// into the bottom margin.
class ReportLayout::Flow {
public:
    Flow(ReportLayout& report, const QPaintDevice& device)
        : report_(report), device_(device), mm_(report.pixelsPerMm_), left_(kMarginMm * mm_),
          width_((kPageWidthMm - 2 * kMarginMm) * mm_), bottom_((kPageHeightMm - kMarginMm) * mm_) {
        newPage();
    }

    double mm() const { return mm_; }
    double left() const { return left_; }
    double width() const { return width_; }
    double y() const { return y_; }
    void skip(double pixels) { y_ += pixels; }
    void paint(std::function<void(QPainter&)> painting) {
        report_.pages_.back().push_back(std::move(painting));
    }

    // A paragraph broken into lines across the width, less `indent`; `setApart` draws a tinted
    // band with a bar on its left behind it.
    void paragraph(const QString& text, const QFont& font, const QColor& colour, double indent = 0,
                   bool setApart = false) {
        auto layout =
            std::make_shared<QTextLayout>(text, font, const_cast<QPaintDevice*>(&device_));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width_ - indent);
        }
        layout->endLayout();

        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double height = line.height() * kLineSpacing;
            if (y_ + height > bottom_) {
                newPage();
            }
            // The line sits in the middle of its spacing.
            const QPointF at(left_ + indent, y_ + (height - line.height()) / 2 - line.y());
            const QRectF band(left_ + indent - 2 * mm_, y_, width_ - indent + 2 * mm_, height);
            paint([layout, i, at, colour, band, setApart, mm = mm_](QPainter& painter) {
                if (setApart) {
                    painter.fillRect(band, kSetApartBack);
                    painter.fillRect(QRectF(band.left(), band.top(), 0.8 * mm, band.height()),
                                     kSetApartBar);
                }
                painter.setPen(colour);
                layout->lineAt(i).draw(&painter, at);
            });
            y_ += height;
        }
    }

    void newPage() {
        report_.pages_.emplace_back();
        y_ = kMarginMm * mm_;
    }

private:
    ReportLayout& report_;
    const QPaintDevice& device_;
    double mm_;
    double left_;
    double width_;
    double bottom_;
    double y_ = 0;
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
    QFont font = reportFont(kBodyPoints);
    font.setPixelSize(12);
    painter.setFont(font);
    for (const CupText& caption : cup.captions) {
        painter.setPen(caption.colour);
        painter.drawText(caption.box, Qt::AlignCenter | Qt::TextDontClip, caption.text);
    }
    font.setPixelSize(14);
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

} // namespace

ReportLayout::ReportLayout(const ReportContent& content, const QPaintDevice& device)
    : pixelsPerMm_(device.logicalDpiY() / 25.4) {
    if (content.rootNumber < 1 || content.rootNumber > 9) {
        throw std::invalid_argument("a report needs a root number from 1 to 9");
    }
    Flow flow(*this, device);
    const double mm = flow.mm();

    // Title, then the birthday and the day the report was made.
    flow.paragraph(words(content, text::kTitle), reportFont(kTitlePoints, true), kText);
    flow.paragraph(words(content, text::kBirthday) + content.birthday + QStringLiteral("　　") +
                       words(content, text::kMade) +
                       content.made.toString(words(content, text::kDateFormat)),
                   reportFont(kBodyPoints), kText);
    flow.skip(2 * mm);
    const double ruleY = flow.y();
    flow.paint([left = flow.left(), width = flow.width(), ruleY, mm](QPainter& painter) {
        painter.setPen(QPen(kRule, 0.3 * mm));
        painter.drawLine(QPointF(left, ruleY), QPointF(left + width, ruleY));
    });
    flow.skip(6 * mm);

    // The cup on the left; the root number and its tables on the right.
    const double scale = kCupMmPerPixel * mm;
    cupFrame_ = QRectF(flow.left(), flow.y(), content.cup.size.width() * scale,
                       content.cup.size.height() * scale);
    flow.paint([cup = content.cup, frame = cupFrame_, scale](QPainter& painter) {
        paintCup(painter, cup, frame, scale);
    });

    const double tablesLeft = cupFrame_.right() + 12 * mm;
    const double tablesWidth = flow.left() + flow.width() - tablesLeft;
    struct TableLine {
        QString text;
        QFont font;
        QColor colour;
    };
    const std::vector<TableLine> tableLines = {
        {words(content, text::kRootNumber), reportFont(kHeadingPoints, true), kLetterColour},
        {QString::number(content.rootNumber), reportFont(kRootPoints, true), kRootColour},
        {words(content, text::kElementEast) + content.tables.elementEast, reportFont(kBodyPoints),
         kText},
        {words(content, text::kElementWest) + content.tables.elementWest, reportFont(kBodyPoints),
         kText},
        {words(content, text::kColourShape) + content.tables.colourShape, reportFont(kBodyPoints),
         kText},
    };
    double tableY = cupFrame_.top() + 10 * mm;
    for (const TableLine& line : tableLines) {
        const double height = QFontMetricsF(line.font, &device).height() * kLineSpacing;
        const QRectF box(tablesLeft, tableY, tablesWidth, height);
        flow.paint([box, line](QPainter& painter) {
            painter.setFont(line.font);
            painter.setPen(line.colour);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, line.text);
        });
        tableY += height;
    }
    flow.skip(cupFrame_.height() + 8 * mm);

    // The analysis of the root number: its paragraphs as the catalogue holds them, the lines of
    // strengths and weaknesses set apart.
    flow.paragraph(words(content, text::kAnalysisBefore) + QString::number(content.rootNumber) +
                       words(content, text::kAnalysisAfter),
                   reportFont(kHeadingPoints, true), kText);
    flow.skip(2 * mm);
    const QString analysis = content.analysis.isEmpty()
                                 ? toQString(catalogue::analysisText(content.rootNumber))
                                 : content.analysis;
    for (const QString& line : analysis.split(QStringLiteral("\r\n"))) {
        const QString paragraph = line.trimmed();
        if (paragraph.isEmpty()) {
            flow.skip(1.5 * mm);
            continue;
        }
        const bool setApart = paragraph.startsWith(words(content, text::kStrengths)) ||
                              paragraph.startsWith(words(content, text::kWeaknesses));
        flow.paragraph(paragraph, reportFont(kBodyPoints, setApart), kText, setApart ? 3 * mm : 0,
                       setApart);
    }

    // Each page's footer: the program, its version and the page.
    const int pages = pageCount();
    for (int page = 0; page < pages; ++page) {
        const QRectF box(flow.left(), (kPageHeightMm - kMarginMm + 6 * 1.0) * mm, flow.width(),
                         6 * mm);
        pages_[static_cast<std::size_t>(page)].push_back(
            [box, footer = pageFooter(content, page + 1, pages)](QPainter& painter) {
                painter.setFont(reportFont(kFooterPoints));
                painter.setPen(kRule);
                painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, footer);
            });
    }
}

ReportLayout::~ReportLayout() = default;

int ReportLayout::pageCount() const {
    return static_cast<int>(pages_.size());
}

void ReportLayout::paintPage(QPainter& painter, int page) const {
    painter.save();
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
