#pragma once

#include "ui/main_window_design.h"
#include "ui/main_window_form.h"

#include <QList>
#include <QWidget>

#include <array>

class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orvelle::ui {

class ChartTips;
class WindowMenu;
class PeopleBookActions;

// The program's one permanent window: the birthday chart and the buttons around it. It computes
// nothing itself; each click becomes one call.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The people book's actions, which the window offers as shortcuts and in its menu.
    PeopleBookActions& peopleBook() { return *peopleBook_; }

protected:
    // Return in the birthday box calculates; the copy key reaches the chart's copy action from
    // an edit box with nothing selected.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every control the window's code uses, resolved once when the window is built.
    struct Controls {
        QLineEdit& birthday;
        QPushButton& calculateButton;
        QGroupBox& chartBox;
        ChartFieldEdits chartFields;
        // The five chart fields the user may type into; the other thirteen are disabled.
        std::array<QLineEdit*, kEditableChartFields.size()> editableChartFields;
        // The ten buttons that show a reference text, row by row from left to right.
        std::array<QPushButton*, 10> referenceButtons;
        QPushButton& diagramButton;
        QPushButton& analysisButton;
    };
    // Builds the window's controls from its design and resolves them.
    static Controls build(MainWindow& window);

    void connectActions();
    void setUpChartCopy();
    // The window's one context menu, with every feature's group of actions.
    void setUpMenu();
    void setUpKeyboardAndScreenReaders();
    void setUpPeopleBook();
    void calculate();
    // Brings the tooltips and the copy action up to date with what the fields show.
    void chartChanged();

    const Controls controls_;
    MainWindowForm form_;
    QAction* copyChartAction_ = nullptr;
    // The actions that need a whole chart, disabled while none is shown.
    QList<QAction*> chartActions_;
    WindowMenu* menu_ = nullptr;
    ChartTips* chartTips_ = nullptr;
    PeopleBookActions* peopleBook_ = nullptr;
};

} // namespace orvelle::ui
