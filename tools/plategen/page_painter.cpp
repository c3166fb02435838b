#include "page_painter.h"

#include "catalogue/diagram_plates.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvelle::plategen {
namespace {

// Large enough to read at 1:1; a reading that does not fit is shortened, not set smaller.
constexpr int kBodyPixels = 22;
constexpr int kTitlePixels = 28;

// Distance of the text from the edges of the part of the page the board shows, so that no
// stroke, return mark or compression fringe reaches the board's edge.
constexpr qreal kSideInset = 14;
constexpr qreal kTopInset = 12;
constexpr qreal kBottomInset = 12;

// Steps down from one baseline to the next, in hundredths of the page's mean step: a new reading
// steps further than the second line of a reading, the step after the title further still, and
// each step is a little off, as a word processor's spacing is.
constexpr int kStepAfterTitle = 140;
constexpr int kStepToReading = 100;
constexpr int kStepWithinReading = 85;
constexpr int kStepJitter = 8;

// One sentence a reading; a few run onto a second line, none onto a third.
constexpr std::size_t kMostLinesPerReading = 2;

struct PageLine {
    QString text;
    bool title = false;
    bool continuation = false; // second line of a wrapped reading
    bool endsParagraph = true;
};

// Punctuation a Chinese line may not begin with; the break moves one character back.
bool mustNotStartLine(QChar c) {
    static const QString kClosers = QStringLiteral("，。、；：？！）”』」》");
    return kClosers.contains(c);
}

std::vector<QString> wrapText(const QString& text, const QFontMetricsF& metrics, qreal maxWidth) {
    std::vector<QString> lines;
    QString rest = text;
    while (metrics.horizontalAdvance(rest) > maxWidth) {
        qsizetype fit = 1;
        while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= maxWidth) {
            ++fit;
        }
        while (fit > 1 && fit < rest.size() && mustNotStartLine(rest.at(fit))) {
            --fit;
        }
        lines.push_back(rest.left(fit));
        rest = rest.mid(fit);
    }
    lines.push_back(rest);
    return lines;
}

// A word processor's spacing is never perfectly even; a fixed-seed generator keeps the
// variation the same on every run.
class SpacingJitter {
public:
    explicit SpacingJitter(int seed)
        : state_(static_cast<std::uint32_t>(seed) * 2654435761u + 1u) {}
    int next(int range) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(2 * range + 1)) - range;
    }

private:
    std::uint32_t state_;
};

// The small grey return arrow a word processor shows where a paragraph ends, drawn after the
// baseline's end point; returnMarkBox is the area its strokes cover.
struct ReturnMark {
    qreal left, right, top, bottom, head;
    ReturnMark(QPointF baselineEnd, qreal size)
        : left(baselineEnd.x() + size * 0.2), right(baselineEnd.x() + size * 0.75),
          top(baselineEnd.y() - size * 0.8), bottom(baselineEnd.y() - size * 0.15),
          head(size * 0.2) {}
};

qreal returnMarkPen(qreal size) {
    return std::max<qreal>(1.0, size / 18.0);
}

QRectF returnMarkBox(QPointF baselineEnd, qreal size) {
    const ReturnMark mark(baselineEnd, size);
    const qreal pen = returnMarkPen(size);
    return QRectF(QPointF(mark.left, mark.top), QPointF(mark.right, mark.bottom + mark.head))
        .adjusted(-pen, -pen, pen, pen);
}

void drawReturnMark(QPainter& painter, QPointF baselineEnd, qreal size) {
    const ReturnMark mark(baselineEnd, size);
    painter.save();
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), returnMarkPen(size)));
    painter.drawLine(QPointF(mark.right, mark.top), QPointF(mark.right, mark.bottom));
    painter.drawLine(QPointF(mark.right, mark.bottom), QPointF(mark.left, mark.bottom));
    painter.drawLine(QPointF(mark.left, mark.bottom),
                     QPointF(mark.left + mark.head, mark.bottom - mark.head));
    painter.drawLine(QPointF(mark.left, mark.bottom),
                     QPointF(mark.left + mark.head, mark.bottom + mark.head));
    painter.restore();
}

// The part of the page the diagram window shows, centred, with the odd pixel of an uneven
// margin going to the right and the bottom, as the window's board places it.
QRectF shownArea(const PlatePage& page) {
    using catalogue::kPlateShownHeight;
    using catalogue::kPlateShownWidth;
    if (page.width < kPlateShownWidth || page.height < kPlateShownHeight) {
        throw std::runtime_error("plate " + std::to_string(page.digit) +
                                 " is smaller than the board that shows it");
    }
    return QRectF((page.width - kPlateShownWidth) / 2, (page.height - kPlateShownHeight) / 2,
                  kPlateShownWidth, kPlateShownHeight);
}

std::string describe(const QRectF& rect) {
    return QStringLiteral("%1,%2 to %3,%4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right())
        .arg(rect.bottom())
        .toStdString();
}

[[noreturn]] void failLayout(const PlatePage& page, const std::string& what) {
    throw std::runtime_error("plate " + std::to_string(page.digit) + ": " + what);
}

} // namespace

QImage paintPlatePage(const PlatePage& page, int scale, const char* fontFamily) {
    if (scale < 1) {
        throw std::runtime_error("plate " + std::to_string(page.digit) + ": scale below 1");
    }
    QImage image(page.width * scale, page.height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);

    // Every plate is a capture of the same document at the same zoom, so one text size.
    // Vertical hinting snaps the horizontal strokes to pixel rows, as screen text does. The page
    // is laid out once, at scale 1, so a larger picture breaks its lines at the same words and
    // sets them at the same places; only the drawing uses the larger fonts.
    const auto platesFont = [fontFamily](int pixels, bool bold) {
        QFont font(QString::fromLatin1(fontFamily));
        font.setPixelSize(pixels);
        font.setHintingPreference(QFont::PreferVerticalHinting);
        font.setBold(bold);
        return font;
    };
    const QFont bodyFont = platesFont(kBodyPixels, false);
    const QFont titleFont = platesFont(kTitlePixels, true);
    const QFontMetricsF bodyMetrics(bodyFont);

    const QRectF text = shownArea(page).adjusted(kSideInset, kTopInset, -kSideInset, -kBottomInset);
    const qreal markRoom = kBodyPixels;
    const qreal lineWidth = text.width() - markRoom;

    std::vector<PageLine> lines;
    if (!page.title.empty()) {
        lines.push_back({QString::fromUtf8(page.title.data(), page.title.size()), true});
    }
    for (std::size_t i = 0; i < page.readings.size(); ++i) {
        const QString label = QStringLiteral("%1-%2 ").arg(page.digit).arg(i + 1);
        const std::string_view reading = page.readings[i];
        std::vector<QString> parts = wrapText(
            label + QString::fromUtf8(reading.data(), reading.size()), bodyMetrics, lineWidth);
        if (parts.size() > kMostLinesPerReading) {
            failLayout(page, "reading " + std::to_string(i + 1) + " needs " +
                                 std::to_string(parts.size()) + " lines; shorten it");
        }
        for (std::size_t part = 0; part < parts.size(); ++part) {
            lines.push_back({std::move(parts[part]), false, part > 0, part + 1 == parts.size()});
        }
    }

    // The first line's ink starts at the top of the text area and the last line's ends at its
    // bottom; the steps share out the height in between.
    auto inkOf = [](const PageLine& line, const QFont& body, const QFont& title) {
        const QFontMetricsF metrics(line.title ? title : body);
        QRectF ink = metrics.tightBoundingRect(line.text);
        if (line.endsParagraph) {
            ink |=
                returnMarkBox(QPointF(metrics.horizontalAdvance(line.text), 0), body.pixelSize());
        }
        return ink;
    };
    SpacingJitter jitter(page.digit);
    std::vector<qreal> steps{0};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int step = lines[i - 1].title      ? kStepAfterTitle
                         : lines[i].continuation ? kStepWithinReading
                                                 : kStepToReading;
        steps.push_back(steps.back() + step + jitter.next(kStepJitter));
    }
    const qreal firstBaseline = text.top() - inkOf(lines.front(), bodyFont, titleFont).top();
    const qreal lastBaseline = text.bottom() - inkOf(lines.back(), bodyFont, titleFont).bottom();
    const qreal stepScale = (lastBaseline - firstBaseline) / steps.back();

    const QFont drawnBody = platesFont(kBodyPixels * scale, false);
    const QFont drawnTitle = platesFont(kTitlePixels * scale, true);
    const QRectF drawnText(text.topLeft() * scale, text.size() * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PageLine& line = lines[i];
        const QPointF origin =
            QPointF(text.left(), std::floor(firstBaseline + steps[i] * stepScale)) * scale;
        painter.setFont(line.title ? drawnTitle : drawnBody);
        painter.drawText(origin, line.text);
        if (line.endsParagraph) {
            const qreal end = QFontMetricsF(painter.font()).horizontalAdvance(line.text);
            drawReturnMark(painter, origin + QPointF(end, 0), drawnBody.pixelSize());
        }
        const QRectF ink = inkOf(line, drawnBody, drawnTitle).translated(origin);
        if (!drawnText.contains(ink)) {
            failLayout(page, "line " + std::to_string(i + 1) + " at scale " +
                                 std::to_string(scale) + " reaches past the shown area (" +
                                 describe(ink) + " outside " + describe(drawnText) + ")");
        }
    }
    return image;
}

} // namespace orvelle::plategen
