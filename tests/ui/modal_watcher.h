#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Modal windows run their own event loop, so a test cannot look at one after the click that
// opens it: the click returns only once the window is closed. These helpers look from inside.
namespace orvelle::test {

// Runs `trigger`, which should open a modal window. As soon as that window is up, `inspect`
// runs on it; then the window is closed as the user would close it (its close button). Returns
// whether a modal window came up at all.
inline bool whileModalOpen(const std::function<void()>& trigger,
                           const std::function<void(QWidget&)>& inspect) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (seen || !modal) {
            return;
        }
        seen = true;
        poll.stop();
        inspect(*modal);
        if (modal) {
            modal->close();
        }
    });
    poll.start();
    trigger();
    poll.stop();
    return seen;
}

} // namespace orvelle::test
