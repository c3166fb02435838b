// Starts a program on the X display named by $DISPLAY and reports how long it took from the
// moment it was started until its first top-level window was mapped and painted in full, and
// its peak resident memory at that moment. Then asks the window to close and waits for the
// program to end.
//
//   orvelle_startup_probe [--timeout-ms=N] PROGRAM [ARGUMENTS...]
//
// Prints one line, "<milliseconds> <peak resident KiB>", and exits 0; on any failure it prints
// the reason to standard error and exits 1.

#include "bench/paint_watcher.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using orvelle::bench::PaintWatcher;

// A descriptor that becomes readable when the process ends. Made by the system call itself:
// glibc 2.36's sys/pidfd.h declares pidfd_open without C linkage, so C++ cannot link to it.
class ProcessHandle {
public:
    explicit ProcessHandle(pid_t pid)
        : pid_(pid), fd_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {
        if (fd_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            throw std::runtime_error("pidfd_open failed");
        }
    }
    ~ProcessHandle() {
        close(fd_);
        if (!reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    pid_t pid() const { return pid_; }
    int fd() const { return fd_; }

    // True when the process ended within the timeout (and has been reaped).
    bool waitForExit(std::chrono::milliseconds timeout) {
        pollfd entry{fd_, POLLIN, 0};
        if (poll(&entry, 1, static_cast<int>(timeout.count())) <= 0) {
            return false;
        }
        waitpid(pid_, nullptr, 0);
        reaped_ = true;
        return true;
    }

private:
    pid_t pid_;
    int fd_;
    bool reaped_ = false;
};

// VmHWM from /proc: the most the process has ever had resident, in KiB.
std::optional<long> peakResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    constexpr std::string_view key = "VmHWM:";
    while (std::getline(status, line)) {
        if (line.starts_with(key)) {
            return std::stol(line.substr(key.size()));
        }
    }
    return std::nullopt;
}

struct Options {
    std::chrono::milliseconds timeout = 30s;
    char** command = nullptr;
};

std::optional<Options> parseOptions(int argc, char* argv[]) {
    Options options;
    int next = 1;
    constexpr std::string_view timeoutFlag = "--timeout-ms=";
    if (next < argc && std::string_view(argv[next]).starts_with(timeoutFlag)) {
        const std::string_view value = std::string_view(argv[next]).substr(timeoutFlag.size());
        long milliseconds = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), milliseconds);
        if (error != std::errc() || end != value.data() + value.size() || milliseconds <= 0) {
            return std::nullopt;
        }
        options.timeout = std::chrono::milliseconds(milliseconds);
        ++next;
    }
    if (next >= argc) {
        return std::nullopt;
    }
    options.command = argv + next;
    return options;
}

int run(const Options& options) {
    // Watching starts before the program exists, so its first drawing cannot be missed.
    PaintWatcher watcher;

    const auto started = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, options.command[0], nullptr, nullptr, options.command, environ) != 0) {
        throw std::runtime_error(std::string("cannot start ") + options.command[0]);
    }
    ProcessHandle program(pid);

    const PaintWatcher::Result result = watcher.waitForPaintedWindow(program.fd(), options.timeout);
    const auto painted = Clock::now();
    if (result.outcome == PaintWatcher::Outcome::OtherFdReady) {
        throw std::runtime_error("the program ended before its window was painted");
    }
    if (result.outcome == PaintWatcher::Outcome::TimedOut) {
        throw std::runtime_error("no window was painted in time");
    }
    const std::optional<long> peakKib = peakResidentKib(pid);

    watcher.requestClose(result.window);
    if (!program.waitForExit(10s)) {
        std::fputs("the program ignored the close request; terminating it\n", stderr);
        kill(pid, SIGTERM);
        program.waitForExit(5s);
    }
    if (!peakKib) {
        throw std::runtime_error("cannot read the program's peak resident memory");
    }

    const std::chrono::duration<double, std::milli> elapsed = painted - started;
    std::printf("%.2f %ld\n", elapsed.count(), *peakKib);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fputs("usage: orvelle_startup_probe [--timeout-ms=N] PROGRAM [ARGUMENTS...]\n",
                   stderr);
        return 2;
    }
    try {
        return run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvelle_startup_probe: %s\n", error.what());
        return 1;
    }
}
