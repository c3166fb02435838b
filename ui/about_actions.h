#pragma once

#include <QList>

class QAction;
class QWidget;

namespace orvelle::ui {

// 关于 Orvelle and 关于 Qt, for the window's menu. The About box is built when first asked for.
QList<QAction*> aboutActions(QWidget& window);

} // namespace orvelle::ui
