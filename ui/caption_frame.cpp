/*
 * Paints the group box itself with a QPainter in palette colours, instead of asking the style to
 * draw it.
 */
#include "ui/caption_frame.h"

#include <QPainter>

namespace orvelle::ui {
namespace {

constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;

} // namespace

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int captionHeight = metrics.height();
    // The frame starts half a text height down so that its top edge runs through the middle of the
    // caption. The -1 offsets keep the right and bottom lines inside the widget.
    const QRect frame = rect().adjusted(0, captionHeight / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);

    const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                        captionHeight);
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace orvelle::ui
