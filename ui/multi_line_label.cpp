#include "ui/multi_line_label.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace orvelle::ui {

MultiLineLabel::MultiLineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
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
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect line(0, static_cast<int>(i) * pitch, width(), pitch);
        painter.drawText(line, static_cast<int>(horizontal | Qt::AlignVCenter) | Qt::TextDontClip,
                         lines[i]);
    }
}

} // namespace orvelle::ui
