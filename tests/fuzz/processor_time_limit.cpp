/*
 * Puts a one-shot limit of process processor time on the scope of a ProcessorTimeLimit; when it
 * fires, a SIGVTALRM handler writes a message prepared beforehand and aborts. The constructor
 * formats the message into a static buffer, installs the handler the first time, then creates and
 * arms a CLOCK_PROCESS_CPUTIME_ID timer; the destructor deletes it. The buffer and its length are
 * shared by all limits, so the message written is that of the limit constructed last.
 */
#include "processor_time_limit.h"

#include "fuzz_check.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace orvelle::fuzz {
namespace {

// SIGVTALRM is left alone by libFuzzer and the sanitizers.
constexpr int kLimitSignal = SIGVTALRM;

// Written before the timer is armed; the handler may only write it out.
std::array<char, 2048> gMessage{};
// Bytes of gMessage to write, kept below the buffer size.
std::size_t gMessageLength = 0;

void stopOverLimit(int) {
    // write and abort are async-signal-safe; abort makes libFuzzer save the input.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, gMessage.data(), gMessageLength);
    std::abort();
}

void installHandlerOnce() {
    // The static initialiser runs sigaction once per process, the first time a limit is
    // constructed.
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = stopOverLimit;
        sigemptyset(&action.sa_mask);
        return sigaction(kLimitSignal, &action, nullptr) == 0;
    }();
    require(installed, "the handler of the processor time limit is installed");
}

} // namespace

ProcessorTimeLimit::ProcessorTimeLimit(double seconds, std::string_view what,
                                       std::string_view context) {
    // snprintf cuts the text at 2047 characters but returns the length it wanted, or a negative
    // number on error, hence the clamp below.
    const int length = std::snprintf(
        gMessage.data(), gMessage.size(),
        "fuzz check failed: %.*s ran over its limit of %.1f s of processor time (%.*s)\n",
        static_cast<int>(what.size()), what.data(), seconds, static_cast<int>(context.size()),
        context.data());
    gMessageLength =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), gMessage.size() - 1);
    installHandlerOnce();

    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = kLimitSignal;
    require(timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer_) == 0,
            "a processor time timer is created");
    // Example: 20.0 gives 20 s and 0 ns, and 0.5 gives 0 s and 500000000 ns; it_interval stays
    // zero, so the timer fires at most once.
    const auto whole = static_cast<time_t>(seconds);
    itimerspec limit{};
    limit.it_value.tv_sec = whole;
    limit.it_value.tv_nsec = static_cast<long>((seconds - static_cast<double>(whole)) * 1e9);
    require(timer_settime(timer_, 0, &limit, nullptr) == 0, "the processor time limit is armed");
}

ProcessorTimeLimit::~ProcessorTimeLimit() {
    // Deleting the timer disarms it, so code after the scope runs without a limit.
    timer_delete(timer_);
}

} // namespace orvelle::fuzz
