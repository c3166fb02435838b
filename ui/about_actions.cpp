/*
 * Builds the two About entries for a window's menu and returns them, both owned by that window.
 * The first keeps one AboutDialog per window in a guarded pointer held by its slot, and the second
 * hands off to Qt's own About box.
 */
#include "ui/about_actions.h"

#include "ui/about_dialog.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <string_view>

namespace orvelle::ui {
namespace {

constexpr std::string_view kAboutOrvelle = "关于 Orvelle";
constexpr std::string_view kAboutQt = "关于 Qt";

} // namespace

QList<QAction*> aboutActions(QWidget& window) {
    auto* about = new QAction(toQString(kAboutOrvelle), &window);
    about->setMenuRole(QAction::AboutRole);
    // One box, raised again when asked for again while it is open.
    QObject::connect(about, &QAction::triggered, &window,
                     [&window, shown = QPointer<AboutDialog>()]() mutable {
                         // `shown` is a QPointer kept in the mutable lambda. It turns null once
                         // the dialog closes and deletes itself under WA_DeleteOnClose, and the
                         // next trigger then builds a new one.
                         if (shown.isNull()) {
                             shown = new AboutDialog(&window);
                             shown->setAttribute(Qt::WA_DeleteOnClose);
                         }
                         shown->show();
                         shown->raise();
                         shown->activateWindow();
                     });

    auto* aboutQt = new QAction(toQString(kAboutQt), &window);
    aboutQt->setMenuRole(QAction::AboutQtRole);
    QObject::connect(aboutQt, &QAction::triggered, &window, [] { QApplication::aboutQt(); });
    return {about, aboutQt};
}

} // namespace orvelle::ui
