#pragma once

#include "ui/main_window_form.h"
#include "ui/window_builder.h"

#include <QWidget>

class QAction;

namespace orvelle::ui {

// The program's one permanent window: the birthday chart and the buttons around it. It computes
// nothing itself; each click becomes one call.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

protected:
    // Return in the birthday box calculates; the copy key reaches the chart's copy action from
    // an edit box with nothing selected.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectActions();
    void setUpChartCopy();
    void setUpKeyboardAndScreenReaders();
    void calculate();
    // Brings the tooltips and the copy action up to date with what the fields show.
    void chartChanged();

    const BuiltControls controls_;
    MainWindowForm form_;
    QAction* copyChartAction_ = nullptr;
};

} // namespace orvelle::ui
