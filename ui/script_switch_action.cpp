/*
 * Makes the menu action that switches the whole program between its Simplified and Traditional
 * editions each time it is triggered.
 */
#include "ui/script_switch_action.h"

#include "ui/script_edition.h"

#include <QAction>

namespace orvelle::ui {

QAction* makeScriptSwitchAction(QObject* parent) {
    auto* action = new QAction(QStringLiteral("简体/繁體"), parent);
    action->setObjectName(QStringLiteral("scriptSwitch"));
    // Marked so the watcher leaves its two-script caption unconverted.
    markAsInEdition(*action);
    QObject::connect(action, &QAction::triggered, action, [] {
        switchScript(currentScript() == Script::Traditional ? Script::Simplified
                                                            : Script::Traditional);
    });
    return action;
}

} // namespace orvelle::ui
