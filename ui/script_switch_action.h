#pragma once

class QAction;
class QObject;

namespace orvelle::ui {

// The entry 简体/繁體 of the main window's menu: switches every open window between the
// Simplified and the Traditional edition at once, for the rest of the run. Nothing is stored;
// the next start follows the system's language again. Its caption names both scripts, each
// in its own, in either edition.
QAction* makeScriptSwitchAction(QObject* parent);

} // namespace orvelle::ui
