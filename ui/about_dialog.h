#pragma once

#include <QDialog>

namespace orvelle::ui {

// The program's name, version, what it does, its licence and the licences of the libraries and
// fonts it carries, each with its full text. Not modal.
class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace orvelle::ui
