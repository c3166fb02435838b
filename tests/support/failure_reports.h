#pragma once

#include "pattern/failure_log.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvelle::test {

// Collects what reaches the failure log while it lives, then puts the earlier sink back.
class FailureReports {
public:
    FailureReports() : previous_(pattern::setFailureSink(&collect)) { collected().clear(); }
    ~FailureReports() { pattern::setFailureSink(previous_); }
    FailureReports(const FailureReports&) = delete;
    FailureReports& operator=(const FailureReports&) = delete;

    const std::vector<std::string>& reports() const { return collected(); }

private:
    static std::vector<std::string>& collected() {
        static std::vector<std::string> reports;
        return reports;
    }
    static void collect(std::string_view report) { collected().emplace_back(report); }

    pattern::FailureSink previous_;
};

} // namespace orvelle::test
