#pragma once

#include <string_view>

// Where the pattern matcher and the calculate command say why a result came out empty. Their
// callers see only the empty result; a developer finds the cause here once a sink is installed
// (the program routes it into Qt's logging). With no sink installed a report goes nowhere.
namespace orvelle::pattern {

// Takes one report, "<where>: <cause>"; it must not throw.
using FailureSink = void (*)(std::string_view report);

// Installs `sink` (null for none) and returns the sink it replaces.
FailureSink setFailureSink(FailureSink sink);

void reportFailure(std::string_view where, std::string_view cause);

} // namespace orvelle::pattern
