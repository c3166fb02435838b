#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace orvelle::ui {

// Asks for the name and note of the chart on screen. Saving goes through the given function,
// which returns whether the person is in the book; until then the dialog stays open with what
// was typed, so that a save that failed can be tried again.
class SavePersonDialog final : public QDialog {
    Q_OBJECT

public:
    using Save = std::function<bool(const QString& name, const QString& note)>;

    SavePersonDialog(const QString& birthday, Save save, QWidget* parent);

    // Shows why the last try was refused, under the fields.
    void showProblem(const QString& problem);

    QLineEdit& nameEdit() { return *name_; }
    QPlainTextEdit& noteEdit() { return *note_; }

    void accept() override;

private:
    Save save_;
    QLineEdit* name_;
    QPlainTextEdit* note_;
    QLabel* problem_;
};

} // namespace orvelle::ui
