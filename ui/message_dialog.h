#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;

namespace orvelle::ui {

// A message with one OK button and no icon, titled by its caption. Message and caption are
// given in Simplified; the dialog shows them in the edition shown now. It has no owner and is
// application-modal: no other window of the program takes input until it is closed.
//
// Lines are kept whole wherever the longest fits in a readable width, so the space-aligned
// columns of the reference tables stay aligned. A longer one-line list breaks only after its
// "//" separators, never inside an item; other long text wraps as usual.
class MessageDialog final : public QDialog {
    Q_OBJECT

public:
    // Object names of the parts, for whoever has to read the dialog from outside.
    static constexpr const char* kTextName = "messageText";
    static constexpr const char* kButtonsName = "messageButtons";

    MessageDialog(const QString& message, const QString& caption);

    // The message as given, in the edition shown (ui/script_edition.h), before any line breaks
    // the dialog added to fit it.
    QString message() const { return message_; }

private:
    void fitText();

    QString message_;
    QLabel* text_;
    QDialogButtonBox* buttons_;
};

// Shows the message and waits until the user closes it: with OK, Esc or the title bar's close
// button. Returns the OK result whichever it was, as a box with one OK button reports.
int showMessageDialog(const QString& message, const QString& caption);

} // namespace orvelle::ui
