#pragma once

#include <QList>
#include <QObject>

#include <map>

class QAction;
class QContextMenuEvent;
class QLineEdit;
class QMenu;
class QPoint;
class QWidget;

namespace orvelle::ui {

// Where a group of actions stands in the main window's menu, top to bottom; a line separates
// the groups. The numbers leave room, so that a feature slots its group in from its own file.
enum class MenuGroup {
    Chart = 10,      // copy, export, print
    PeopleBook = 20, // keeping charts of people
    Help = 40,       // how to read a chart
    Language = 50,   // the edition's script
    About = 60,      // about the program and Qt
};

// The one context menu of the main window, opened by a right click anywhere on it, by the Menu
// key or by Shift+F10 from any control. The actions' shortcuts work from every control of the
// window, the edit boxes included. The menu itself is built only when it is first opened.
class WindowMenu final : public QObject {
    Q_OBJECT

public:
    explicit WindowMenu(QWidget& window);
    ~WindowMenu() override;

    // Adds a feature's actions to a group (after any it holds); the window takes them as its
    // own actions, so their shortcuts work at once.
    void addGroup(MenuGroup group, const QList<QAction*>& actions);

    // An edit box keeps its own edit menu, with the window's groups below it.
    void offerBelowEditMenu(QLineEdit& edit);

    // Opens the menu at a point of the screen, as for a right click; returns once it closes.
    void openAt(const QPoint& globalPosition);

    // The actions of every group, in menu order, separators left out.
    QList<QAction*> actions() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the menu of whichever control has the keyboard focus, as the Menu key does.
    void openForFocus();
    void appendGroups(QMenu& menu) const;
    QMenu& menu();

    QWidget& window_;
    std::map<MenuGroup, QList<QAction*>> groups_;
    QMenu* menu_ = nullptr;
};

} // namespace orvelle::ui
