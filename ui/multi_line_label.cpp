#include "ui/multi_line_label.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace orvelle::ui {

MultiLineLabel::MultiLineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

qreal MultiLineLabel::condensing(const QFontMetricsF& metrics, const QString& line, qreal width) {
    const qreal advance = metrics.horizontalAdvance(line);
    const QRectF ink = metrics.tightBoundingRect(line);
    // Centred by its advance; the strokes reach from the middle to whichever side is farther.
    const qreal reach = std::max(advance / 2 - ink.left(), ink.right() - advance / 2);
    const qreal room = width / 2 - 0.5;
    return reach > room ? room / reach : 1;
}

void MultiLineLabel::paintEvent(QPaintEvent* /*event*/) {
    QStringList lines = text().split(QLatin1Char('\n'));
    // Trailing line breaks end the caption; they take no room.
    while (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    if (lines.isEmpty()) {
        return;
    }
    const int designPitch = (QFontInfo(font()).pixelSize() * 4 + 1) / 3;
    const int pitch = std::max(1, std::min(designPitch, height() / static_cast<int>(lines.size())));

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    // At scale 1 the lines keep the light design's pixels as they have always been drawn; there
    // the overhang of the widest pair stays inside the panel beneath the letter column.
    const bool condense = painter.device()->devicePixelRatioF() > 1;
    const QFontMetricsF metrics(font(), this);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect line(0, static_cast<int>(i) * pitch, width(), pitch);
        const qreal narrower =
            condense && horizontal == Qt::AlignHCenter ? condensing(metrics, lines[i], width()) : 1;
        if (narrower < 1) {
            painter.save();
            painter.translate(width() / 2.0, 0);
            painter.scale(narrower, 1);
            painter.translate(-width() / 2.0, 0);
        }
        painter.drawText(line, static_cast<int>(horizontal | Qt::AlignVCenter) | Qt::TextDontClip,
                         lines[i]);
        if (narrower < 1) {
            painter.restore();
        }
    }
}

} // namespace orvelle::ui
