#pragma once

// The real program started under Windows and its top-level windows found by title, for the
// tests that drive it from outside through the Windows API.

#include <windows.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace orvelle::test {

// Handles of a started process, closed when it goes; a process still running then is ended.
class StartedProcess {
public:
    // The program alone, started in its own folder.
    explicit StartedProcess(const std::wstring& program)
        : StartedProcess(program.c_str(), L"\"" + program + L"\"",
                         program.substr(0, program.find_last_of(L'\\')).c_str()) {}
    // A whole command line, as the shell would run it, in this process's folder.
    static StartedProcess fromCommandLine(std::wstring commandLine) {
        return StartedProcess(nullptr, std::move(commandLine), nullptr);
    }
    ~StartedProcess() {
        if (!started_) {
            return;
        }
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info_.hProcess, 1);
        }
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    bool started() const { return started_; }
    DWORD id() const { return info_.dwProcessId; }
    bool running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }
    bool waitForEnd(std::chrono::milliseconds timeout) const {
        return WaitForSingleObject(info_.hProcess, static_cast<DWORD>(timeout.count())) ==
               WAIT_OBJECT_0;
    }
    DWORD exitCode() const {
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

private:
    StartedProcess(const wchar_t* program, std::wstring commandLine, const wchar_t* folder) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  folder, &startup, &info_) != 0;
    }

    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

// A text from the Windows API in UTF-8, for messages and comparisons.
inline std::string toUtf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

struct WindowSearch {
    DWORD processId;
    std::wstring_view title;
    HWND found;
};

// A visible top-level window of the process whose title is exactly the one searched for.
inline BOOL CALLBACK visitTopLevelWindow(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<WindowSearch*>(searchAddress);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !IsWindowVisible(window)) {
        return TRUE;
    }
    std::array<wchar_t, 256> title{};
    const int length = GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
    if (std::wstring_view(title.data(), static_cast<std::size_t>(length)) != search.title) {
        return TRUE;
    }
    search.found = window;
    return FALSE;
}

inline HWND findWindow(const StartedProcess& process, std::wstring_view title) {
    WindowSearch search{process.id(), title, nullptr};
    EnumWindows(visitTopLevelWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits for the window while the process runs; nothing when it did not come up in time.
inline HWND waitForWindow(const StartedProcess& process, std::wstring_view title,
                          std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    HWND window = findWindow(process, title);
    while (window == nullptr && process.running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window = findWindow(process, title);
    }
    return window;
}

} // namespace orvelle::test
