#pragma once

#include "ui/window_builder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <string_view>

namespace orvelle::bench {

// Shows the window and handles events until the platform has exposed it: before that, Qt
// keeps repaints pending instead of drawing, and a benchmark of painting would time nothing.
inline bool showExposed(QWidget& window) {
    window.show();
    const QDeadlineTimer deadline(5000);
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::processEvents();
    return true;
}

// Counts the paint events a widget receives while it is installed, to confirm once, outside the
// timed loop, that an action really paints.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintCounter() override { widget_.removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint) {
            ++paints_;
        }
        return false;
    }

private:
    QWidget& widget_;
    int paints_ = 0;
};

} // namespace orvelle::bench
