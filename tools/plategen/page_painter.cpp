#include "page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace orvelle::plategen {
namespace {

constexpr int kBodyPixels = 23;
constexpr int kTitlePixels = 30;

struct PageLine {
    QString text;
    bool title = false;
    bool continuation = false; // second line of a wrapped reading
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

// The small grey return arrow a word processor shows where a line ends.
void drawReturnMark(QPainter& painter, QPointF baselineEnd, qreal size) {
    const qreal right = baselineEnd.x() + size * 0.75;
    const qreal left = baselineEnd.x() + size * 0.2;
    const qreal top = baselineEnd.y() - size * 0.8;
    const qreal bottom = baselineEnd.y() - size * 0.15;
    const qreal head = size * 0.2;
    painter.save();
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), std::max<qreal>(1.0, size / 18.0)));
    painter.drawLine(QPointF(right, top), QPointF(right, bottom));
    painter.drawLine(QPointF(right, bottom), QPointF(left, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(left + head, bottom - head));
    painter.drawLine(QPointF(left, bottom), QPointF(left + head, bottom + head));
    painter.restore();
}

} // namespace

QImage paintPlatePage(const PlatePage& page) {
    QImage image(page.width, page.height, QImage::Format_RGB32);
    image.fill(Qt::white);

    // Every plate is a capture of the same document at the same zoom, so one text size.
    // Vertical hinting snaps the horizontal strokes to pixel rows, as screen text does.
    QFont bodyFont(QString::fromLatin1(kPlateFontFamily));
    bodyFont.setPixelSize(kBodyPixels);
    bodyFont.setHintingPreference(QFont::PreferVerticalHinting);
    QFont titleFont = bodyFont;
    titleFont.setPixelSize(kTitlePixels);
    titleFont.setBold(true);
    const QFontMetricsF bodyMetrics(bodyFont);

    const qreal leftMargin = std::round(page.width * 0.05);
    const qreal rightMargin = std::round(page.width * 0.03);
    const qreal markRoom = kBodyPixels;
    const qreal textWidth = page.width - leftMargin - rightMargin - markRoom;

    std::vector<PageLine> lines;
    if (!page.title.empty()) {
        lines.push_back({QString::fromUtf8(page.title.data(), page.title.size()), true, false});
    }
    for (std::size_t i = 0; i < page.readings.size(); ++i) {
        const QString label = QStringLiteral("%1-%2 ").arg(page.digit).arg(i + 1);
        const std::string_view reading = page.readings[i];
        const QString text = label + QString::fromUtf8(reading.data(), reading.size());
        bool first = true;
        for (QString& part : wrapText(text, bodyMetrics, textWidth)) {
            lines.push_back({std::move(part), false, !first});
            first = false;
        }
    }

    // Paragraphs are spaced wider than the lines inside a paragraph; the title wider still.
    auto weight = [](const PageLine& line) {
        return line.title ? 1.4 : (line.continuation ? 0.8 : 1.0);
    };
    qreal totalWeight = 0;
    for (const PageLine& line : lines) {
        totalWeight += weight(line);
    }
    const qreal topMargin = std::round(page.height * 0.05);
    const qreal bottomMargin = std::round(page.height * 0.06);
    const qreal pitch = (page.height - topMargin - bottomMargin) / totalWeight;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    SpacingJitter jitter(page.digit);
    qreal y = topMargin;
    for (const PageLine& line : lines) {
        const QFont& font = line.title ? titleFont : bodyFont;
        const QFontMetricsF metrics(font);
        const qreal slot = pitch * weight(line) + jitter.next(2);
        const qreal baseline = std::round(y + slot * 0.5 + metrics.capHeight() * 0.5);
        painter.setFont(font);
        painter.drawText(QPointF(leftMargin, baseline), line.text);
        const qreal end = leftMargin + metrics.horizontalAdvance(line.text);
        drawReturnMark(painter, QPointF(end, baseline), kBodyPixels);
        y += slot;
    }
    return image;
}

} // namespace orvelle::plategen
