#pragma once

#include <QLoggingCategory>

namespace orvelle::ui {

// Why the pattern matcher or the calculate command gave an empty result. Off by default; a
// developer turns it on with QT_LOGGING_RULES="orvelle.pattern.debug=true".
Q_DECLARE_LOGGING_CATEGORY(patternFailures)

// Sends the failure log of the pattern matcher and the calculate command to patternFailures.
void routeFailuresToQtLogging();

} // namespace orvelle::ui
