#include "ui/window_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include <memory>

namespace orvelle::ui {

WindowMenu::WindowMenu(QWidget& window) : QObject(&window), window_(window) {
    // A right click on the window, or on a control that has no menu of its own (buttons,
    // labels, the chart's box, the disabled fields), reaches the window.
    window_.setContextMenuPolicy(Qt::DefaultContextMenu);
    window_.installEventFilter(this);

    // The Menu key opens a control's menu by itself; Shift+F10 does the same on every desktop.
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window_);
    shiftF10->setContext(Qt::WindowShortcut);
    connect(shiftF10, &QShortcut::activated, this, [this] { openForFocus(); });
}

WindowMenu::~WindowMenu() = default;

void WindowMenu::addGroup(MenuGroup group, const QList<QAction*>& actions) {
    QList<QAction*>& members = groups_[group];
    for (QAction* action : actions) {
        action->setShortcutContext(Qt::WindowShortcut);
        // Shown beside the entry, as menus on every desktop show them.
        action->setShortcutVisibleInContextMenu(true);
        window_.addAction(action);
        members.append(action);
    }
    if (menu_ != nullptr) {
        menu_->clear();
        appendGroups(*menu_);
    }
}

void WindowMenu::offerBelowEditMenu(QLineEdit& edit) {
    edit.setContextMenuPolicy(Qt::CustomContextMenu);
    edit.installEventFilter(this);
    connect(&edit, &QLineEdit::customContextMenuRequested, this, [this, &edit](const QPoint& at) {
        const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
        appendGroups(*editMenu);
        editMenu->exec(edit.mapToGlobal(at));
    });
}

void WindowMenu::openAt(const QPoint& globalPosition) {
    menu().exec(globalPosition);
}

QList<QAction*> WindowMenu::actions() const {
    QList<QAction*> all;
    for (const auto& [group, actions] : groups_) {
        all.append(actions);
    }
    return all;
}

bool WindowMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::ContextMenu) {
        openAt(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // An edit box claims some of the window's keys for itself (Ctrl+E moves to the end of the
    // line on X11 desktops); the window's actions come first.
    if (event->type() == QEvent::ShortcutOverride && watched != &window_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : actions()) {
            if (action->isEnabled() && !action->shortcut().isEmpty() &&
                action->shortcut() != QKeySequence(QKeySequence::Copy) &&
                action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowMenu::openForFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != &window_) {
        focus = &window_;
    }
    const QPoint at = focus->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
}

void WindowMenu::appendGroups(QMenu& menu) const {
    for (const auto& [group, actions] : groups_) {
        if (!menu.isEmpty()) {
            menu.addSeparator();
        }
        menu.addActions(actions);
    }
}

QMenu& WindowMenu::menu() {
    if (menu_ == nullptr) {
        menu_ = new QMenu(&window_);
        menu_->setObjectName(QStringLiteral("窗口菜单"));
        appendGroups(*menu_);
    }
    return *menu_;
}

} // namespace orvelle::ui
