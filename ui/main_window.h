#pragma once

#include "ui/main_window_form.h"
#include "ui/window_builder.h"

#include <QWidget>

namespace orvelle::ui {

// The program's one permanent window: the birthday chart and the buttons around it. It computes
// nothing itself; each click becomes one call.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

private:
    void connectActions();

    const BuiltControls controls_;
    MainWindowForm form_;
};

} // namespace orvelle::ui
