#include "pattern/failure_log.h"

#include <string>
#include <utility>

namespace orvelle::pattern {
namespace {

// One user-interface thread uses the matcher and the command, so a plain pointer will do.
FailureSink currentSink = nullptr;

} // namespace

FailureSink setFailureSink(FailureSink sink) {
    return std::exchange(currentSink, sink);
}

void reportFailure(std::string_view where, std::string_view cause) {
    if (currentSink != nullptr) {
        currentSink(std::string(where) + ": " + std::string(cause));
    }
}

} // namespace orvelle::pattern
