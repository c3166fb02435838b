// What the installer test asks of Windows itself, under Wine:
//
//   installer_test_helper code-page            prints the ANSI code page (GetACP)
//   installer_test_helper ui-language          prints the user's display language, the one
//                                              NSIS picks the installer's language by, as a
//                                              Windows language ID (GetUserDefaultUILanguage)
//   installer_test_helper shortcut FILE.lnk    prints the shortcut's target and description,
//                                              as the shell reads them, one per line
//   installer_test_helper run COMMAND_LINE     runs the command line exactly as given (as
//                                              Windows runs an uninstall entry's command),
//                                              waits for it and exits with its exit code
//   installer_test_helper first-page COMMAND_LINE
//                                              runs the installer's command line, waits for its
//                                              first page to stand still and prints its texts
//                                              ("page", tab, text: the title, then every
//                                              control's), then presses Cancel and prints the
//                                              question that asks whether to quit ("warning",
//                                              tab, text), answers Yes and waits for the end;
//                                              where any of this does not happen within its
//                                              time, ends the installer and exits with 1
//
// Output is UTF-8. Linked statically, so it needs no DLL of the program's.

#include "support/windows_process.h"

#include <windows.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using orvelle::test::toUtf8;

int fail(const char* what, HRESULT result) {
    std::fprintf(stderr, "%s failed: 0x%08lx\n", what, static_cast<unsigned long>(result));
    return 1;
}

// COM for this thread, for as long as the object lives.
class ComScope {
public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

// Releases a COM interface when it goes.
template <typename Interface> class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer() {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    Interface** put() { return &pointer_; }
    Interface* operator->() const { return pointer_; }

private:
    Interface* pointer_ = nullptr;
};

int printShortcut(const wchar_t* file) {
    const ComScope com;
    if (FAILED(com.result())) {
        return fail("CoInitializeEx", com.result());
    }
    ComPointer<IShellLinkW> link;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, reinterpret_cast<void**>(link.put()));
    if (FAILED(result)) {
        return fail("CoCreateInstance(ShellLink)", result);
    }
    ComPointer<IPersistFile> persist;
    result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(persist.put()));
    if (FAILED(result)) {
        return fail("QueryInterface(IPersistFile)", result);
    }
    result = persist->Load(file, STGM_READ);
    if (FAILED(result)) {
        return fail("IPersistFile::Load", result);
    }
    std::wstring target(MAX_PATH, L'\0');
    result = link->GetPath(target.data(), MAX_PATH, nullptr, SLGP_RAWPATH);
    if (FAILED(result)) {
        return fail("IShellLinkW::GetPath", result);
    }
    std::wstring description(INFOTIPSIZE, L'\0');
    result = link->GetDescription(description.data(), INFOTIPSIZE);
    if (FAILED(result)) {
        return fail("IShellLinkW::GetDescription", result);
    }
    std::printf("%s\n%s\n", toUtf8(target.c_str()).c_str(), toUtf8(description.c_str()).c_str());
    return 0;
}

int run(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
        std::fprintf(stderr, "cannot run %s: error %lu\n", toUtf8(commandLine).c_str(),
                     GetLastError());
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

// A window's text as the window itself gives it (a control of another process included); a
// window that does not answer within two seconds has none.
std::wstring textOf(HWND window) {
    constexpr UINT kTimeoutMs = 2000;
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs,
                            &length) == 0) {
        return {};
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            SMTO_ABORTIFHUNG, kTimeoutMs, &copied) == 0) {
        return {};
    }
    text.resize(std::min<std::size_t>(copied, length));
    return text;
}

// The window's title, then the texts of its visible controls, at any depth, that have one; line
// breaks inside a text written as "\n".
std::vector<std::wstring> textsOf(HWND window) {
    std::vector<std::wstring> texts{textOf(window)};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) -> BOOL {
            if (IsWindowVisible(child) == 0) {
                return TRUE;
            }
            const std::wstring text = textOf(child);
            std::wstring escaped;
            for (const wchar_t c : text) {
                if (c == L'\n') {
                    escaped += L"\\n";
                } else if (c != L'\r') {
                    escaped += c;
                }
            }
            if (!escaped.empty()) {
                reinterpret_cast<std::vector<std::wstring>*>(found)->push_back(escaped);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

struct TopLevelSearch {
    DWORD processId;
    HWND besides;
    HWND found;
};

// A visible top-level window of the process other than `besides`.
HWND topLevelWindowOf(DWORD processId, HWND besides) {
    TopLevelSearch search{processId, besides, nullptr};
    EnumWindows(
        [](HWND window, LPARAM address) -> BOOL {
            auto& search = *reinterpret_cast<TopLevelSearch*>(address);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != search.processId || window == search.besides ||
                IsWindowVisible(window) == 0) {
                return TRUE;
            }
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Polls a window's texts until they stay the same for a second: a page is built control by
// control after its window shows. Nothing when that does not happen before the deadline.
std::vector<std::wstring> steadyTextsOf(HWND window,
                                        std::chrono::steady_clock::time_point deadline) {
    std::vector<std::wstring> last;
    int same = 0;
    while (std::chrono::steady_clock::now() < deadline && IsWindow(window) != 0) {
        std::vector<std::wstring> texts = textsOf(window);
        same = texts == last ? same + 1 : 0;
        if (same >= 5 && texts.size() > 1) {
            return texts;
        }
        last = std::move(texts);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
}

void printTexts(const char* label, const std::vector<std::wstring>& texts) {
    for (const std::wstring& text : texts) {
        std::printf("%s\t%s\n", label, toUtf8(text).c_str());
    }
    std::fflush(stdout);
}

// The installer's next visible top-level window besides `besides`, waited for until the
// deadline while the installer runs.
HWND waitForWindowOf(const orvelle::test::StartedProcess& installer, HWND besides,
                     std::chrono::steady_clock::time_point deadline) {
    HWND window = nullptr;
    while (window == nullptr && installer.running() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window = topLevelWindowOf(installer.id(), besides);
    }
    return window;
}

int readFirstPage(std::wstring commandLine) {
    using namespace std::chrono_literals;
    const auto installer = orvelle::test::StartedProcess::fromCommandLine(std::move(commandLine));
    if (!installer.started()) {
        std::fprintf(stderr, "cannot start the installer: error %lu\n", GetLastError());
        return 1;
    }
    // A fresh Wine prefix takes a while to bring up its first window.
    const HWND page = waitForWindowOf(installer, nullptr, std::chrono::steady_clock::now() + 60s);
    const std::vector<std::wstring> pageTexts =
        page == nullptr ? std::vector<std::wstring>{}
                        : steadyTextsOf(page, std::chrono::steady_clock::now() + 30s);
    if (pageTexts.empty()) {
        std::fprintf(stderr, "the installer showed no steady first page\n");
        return 1;
    }
    printTexts("page", pageTexts);

    const HWND cancel = GetDlgItem(page, IDCANCEL);
    if (cancel == nullptr || PostMessageW(cancel, BM_CLICK, 0, 0) == 0) {
        std::fprintf(stderr, "the first page has no Cancel button\n");
        return 1;
    }
    const HWND warning = waitForWindowOf(installer, page, std::chrono::steady_clock::now() + 20s);
    const std::vector<std::wstring> warningTexts =
        warning == nullptr ? std::vector<std::wstring>{}
                           : steadyTextsOf(warning, std::chrono::steady_clock::now() + 10s);
    if (warningTexts.empty()) {
        std::fprintf(stderr, "Cancel asked nothing\n");
        return 1;
    }
    printTexts("warning", warningTexts);
    const HWND yes = GetDlgItem(warning, IDYES);
    if (yes == nullptr || PostMessageW(yes, BM_CLICK, 0, 0) == 0) {
        std::fprintf(stderr, "the question has no Yes button\n");
        return 1;
    }
    if (!installer.waitForEnd(30s)) {
        std::fprintf(stderr, "the installer did not end after Yes\n");
        return 1;
    }
    return 0;
}

} // namespace

int main() {
    // The arguments in UTF-16: the paths hold Chinese characters.
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return 2;
    }
    const std::wstring_view command = count > 1 ? arguments[1] : L"";
    int status = 2;
    if (command == L"code-page" && count == 2) {
        std::printf("%u\n", GetACP());
        status = 0;
    } else if (command == L"ui-language" && count == 2) {
        std::printf("0x%04x\n", GetUserDefaultUILanguage());
        status = 0;
    } else if (command == L"shortcut" && count == 3) {
        status = printShortcut(arguments[2]);
    } else if (command == L"run" && count == 3) {
        status = run(arguments[2]);
    } else if (command == L"first-page" && count == 3) {
        status = readFirstPage(arguments[2]);
    } else {
        std::fprintf(stderr,
                     "usage: installer_test_helper code-page | ui-language | shortcut FILE.lnk | "
                     "run COMMAND_LINE | first-page COMMAND_LINE\n");
    }
    LocalFree(arguments);
    return status;
}
