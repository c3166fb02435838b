#pragma once

#include <ctime>
#include <string_view>

namespace orvelle::fuzz {

// Stops the run with a message, so that libFuzzer keeps the input as a crash, as soon as the
// process has spent more than `seconds` of processor time since construction; destruction
// disarms it. Processor time rather than wall time, so that other jobs on a shared machine
// do not count against the code under test, and a timer rather than a look at the clock
// afterwards, so that a run that would take hours stops at the limit too.
class ProcessorTimeLimit {
public:
    // `what` says what runs; it goes into the message with `context`.
    ProcessorTimeLimit(double seconds, std::string_view what, std::string_view context);
    ~ProcessorTimeLimit();
    ProcessorTimeLimit(const ProcessorTimeLimit&) = delete;
    ProcessorTimeLimit& operator=(const ProcessorTimeLimit&) = delete;

private:
    timer_t timer_;
};

} // namespace orvelle::fuzz
