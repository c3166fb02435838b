#pragma once

#include <QString>

namespace orvelle::ui {

// A message box with the message, the caption and one OK button, no icon. It has no owner and
// is application-modal: no other window of the program takes input until it is closed. Returns
// the OK result, the only way it can close.
int showPlainMessageBox(const QString& message, const QString& caption);

} // namespace orvelle::ui
