#include "ui/failure_logging.h"

#include "pattern/failure_log.h"
#include "ui/qt_text.h"

namespace orvelle::ui {

// Debug messages, so that the category stays silent unless asked.
Q_LOGGING_CATEGORY(patternFailures, "orvelle.pattern", QtInfoMsg)

namespace {

void toQtLogging(std::string_view report) {
    qCDebug(patternFailures).noquote() << toQString(report);
}

} // namespace

void routeFailuresToQtLogging() {
    pattern::setFailureSink(&toQtLogging);
}

} // namespace orvelle::ui
