// The real Windows program picks its edition from the user's language: started in a Chinese
// locale, its help window (F1) carries the title of that edition, Simplified or Traditional,
// and the chart of a date typed into the birthday box and worked out by 推算 is copied (Ctrl+C)
// in that edition's script, with the values of the date. The main window's title is the same in
// both editions; the help window's is the first title the edition changes. Each check is of
// the whole text, so the other edition's form of it fails.
//
//   ui_windows_edition_test [GoogleTest options] PROGRAM.exe simplified|traditional
//
// Driven from outside as a user drives it, with the keyboard and mouse of the window in front
// (SendInput); linked statically like the end-to-end test, so it also runs beside an unpacked
// zip. The arguments are read as wide text, since the path need not fit the ANSI code page.

#include "support/windows_process.h"

#include "engine/field_names.h"
#include "ui/main_window_design.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

using orvelle::test::StartedProcess;
using orvelle::test::toUtf8;
using orvelle::test::waitForWindow;

namespace {

struct Edition {
    std::wstring_view name;
    std::wstring_view helpTitle;
    // The chart of kDate as the copy puts it on the clipboard, lines ending in "\n".
    std::wstring_view chart;
};

constexpr std::wstring_view kDate = L"19851023";

constexpr Edition kSimplified{L"simplified", L"如何看命盘",
                              L"生日数字命盘 19851023\n"
                              L"ab 23  cd 10  ef 19  gh 85\n"
                              L" i 5    j 1    k 1    l 4\n"
                              L"     m 6    n 5\n"
                              L"        o 2（本元数）\n"
                              L"s 2  t 7      u 6  v 9\n"
                              L"      p 7  q 8\n"
                              L"        r 6\n"};
constexpr Edition kTraditional{L"traditional", L"如何看命盤",
                               L"生日數字命盤 19851023\n"
                               L"ab 23  cd 10  ef 19  gh 85\n"
                               L" i 5    j 1    k 1    l 4\n"
                               L"     m 6    n 5\n"
                               L"        o 2（本元數）\n"
                               L"s 2  t 7      u 6  v 9\n"
                               L"      p 7  q 8\n"
                               L"        r 6\n"};

std::wstring programPath;
const Edition* expected = nullptr;

std::wstring wide(std::string_view utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

const std::wstring kMainWindowTitle = wide(orvelle::ui::kMainWindowTitle);

// The centre of a control of the main window in its client area, from the window's design:
// its place plus that of each control it lies in (the group box measures from its corner).
// Nothing for a name the design does not have.
std::optional<POINT> centreOf(std::string_view name) {
    const auto& controls = orvelle::ui::kMainWindowDesign.controls;
    const auto rowOf = [&](std::string_view wanted) -> const orvelle::ui::ControlRow* {
        const auto row = std::ranges::find(controls, wanted, &orvelle::ui::ControlRow::name);
        return row == controls.end() ? nullptr : &*row;
    };
    const orvelle::ui::ControlRow* row = rowOf(name);
    if (row == nullptr) {
        return std::nullopt;
    }
    POINT centre{row->x + row->width / 2, row->y + row->height / 2};
    while (!row->parent.empty()) {
        row = rowOf(row->parent);
        if (row == nullptr) {
            return std::nullopt;
        }
        centre.x += row->x;
        centre.y += row->y;
    }
    return centre;
}

// The locale reached Wine: its ANSI code page is the one the test's environment names.
void expectCodePageOfTheLocale() {
    const char* const codePage = std::getenv("ORVELLE_ANSI_CODE_PAGE");
    ASSERT_NE(codePage, nullptr) << "ORVELLE_ANSI_CODE_PAGE is not set";
    ASSERT_EQ(GetACP(), std::strtoul(codePage, nullptr, 10));
}

HWND waitForMainWindow(const StartedProcess& program) {
    // A fresh Wine prefix takes a while to bring up its first window.
    const HWND window = waitForWindow(program, kMainWindowTitle, std::chrono::seconds(60));
    EXPECT_NE(window, nullptr) << "the main window did not appear"
                               << (program.running() ? "" : "; the program ended, exit code ")
                               << (program.running() ? 0 : program.exitCode());
    return window;
}

INPUT keyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// The keys pressed together, in order, and let go in the opposite order.
void pressKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        inputs.push_back(keyInput(key, false));
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        inputs.push_back(keyInput(*key, true));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Digits, one key each, as typed on the row above the letters.
void typeDigits(std::wstring_view digits) {
    for (const wchar_t digit : digits) {
        pressKeys({static_cast<WORD>(digit)});
    }
}

// A left click at a point of the window's client area.
void clickAt(HWND window, POINT point) {
    ClientToScreen(window, &point);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    std::array<INPUT, 3> inputs{};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = point.x * 65535 / (width - 1);
        input.mi.dy = point.y * 65535 / (height - 1);
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Another program may hold the clipboard open for a moment; each call retries a while.
bool openClipboard() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr) != 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void emptyClipboard() {
    ASSERT_TRUE(openClipboard()) << "cannot open the clipboard, error " << GetLastError();
    EmptyClipboard();
    CloseClipboard();
}

// The clipboard's text with line ends as "\n"; nothing while it holds none.
std::optional<std::wstring> clipboardText() {
    if (!openClipboard()) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data)); locked != nullptr) {
            text.emplace();
            for (const wchar_t* at = locked; *at != L'\0'; ++at) {
                if (*at != L'\r') {
                    text->push_back(*at);
                }
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The window brought to the front, where keys and clicks go; false if it does not come there
// within two seconds.
bool bringToFront(HWND window) {
    for (int attempt = 0; attempt < 20 && GetForegroundWindow() != window; ++attempt) {
        SetForegroundWindow(window);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return GetForegroundWindow() == window;
}

// Closes the program's other visible top-level windows, as their title bar's close button
// does: the message that asks for a date, where 推算 came before the date did.
void closeWindowsBesides(const StartedProcess& program, HWND window) {
    struct Search {
        DWORD processId;
        HWND kept;
    } search{program.id(), window};
    EnumWindows(
        [](HWND other, LPARAM address) -> BOOL {
            const auto& search = *reinterpret_cast<const Search*>(address);
            DWORD owner = 0;
            GetWindowThreadProcessId(other, &owner);
            if (owner == search.processId && other != search.kept && IsWindowVisible(other) != 0) {
                PostMessageW(other, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
}

// The window in front, for a failure's message.
std::string describeForegroundWindow(const StartedProcess& program) {
    const HWND front = GetForegroundWindow();
    if (front == nullptr) {
        return "no window";
    }
    std::array<wchar_t, 256> title{};
    const int length = GetWindowTextW(front, title.data(), static_cast<int>(title.size()));
    DWORD owner = 0;
    GetWindowThreadProcessId(front, &owner);
    return "'" + toUtf8(std::wstring_view(title.data(), static_cast<std::size_t>(length))) +
           "' of " + (owner == program.id() ? "the program" : "process " + std::to_string(owner));
}

// F1 pressed and let go, as the keyboard sends it to the window with the focus.
void pressF1(HWND window) {
    constexpr LPARAM kScanCode = 0x3B << 16;
    SetForegroundWindow(window);
    PostMessageW(window, WM_KEYDOWN, VK_F1, kScanCode | 1);
    PostMessageW(window, WM_KEYUP, VK_F1, kScanCode | 1 | (LPARAM{3} << 30));
}

TEST(WindowsEdition, HelpWindowOpensInTheEditionOfTheUsersLanguage) {
    expectCodePageOfTheLocale();
    StartedProcess program(programPath);
    ASSERT_TRUE(program.started()) << "could not start the program, error " << GetLastError();
    const HWND window = waitForMainWindow(program);
    ASSERT_NE(window, nullptr);

    // A key sent before the window takes input is lost; press again until the help comes.
    HWND help = nullptr;
    for (int attempt = 0; attempt < 10 && help == nullptr && program.running(); ++attempt) {
        pressF1(window);
        help = waitForWindow(program, expected->helpTitle, std::chrono::seconds(3));
    }
    EXPECT_NE(help, nullptr) << "no window titled as expected came up on F1";

    ASSERT_TRUE(PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0));
}

TEST(WindowsEdition, TypedDateFillsTheChartCopiedInTheEditionOfTheUsersLanguage) {
    expectCodePageOfTheLocale();
    emptyClipboard();
    StartedProcess program(programPath);
    ASSERT_TRUE(program.started()) << "could not start the program, error " << GetLastError();
    const HWND window = waitForMainWindow(program);
    ASSERT_NE(window, nullptr);
    const std::optional<POINT> birthdayBox = centreOf(orvelle::engine::field::kBirthday);
    const std::optional<POINT> calculateButton = centreOf(orvelle::ui::kCalculateButton);
    ASSERT_TRUE(birthdayBox && calculateButton) << "the main window's design lacks a control";

    // Input that comes before the window takes it is lost, all or some of it: the date but not
    // the click on 推算, which then asks for a date; or the click but not the move of the focus
    // out of the box, where Ctrl+C then copies the date selected there, as it should. While no
    // chart (text of several lines) is copied: close what else the program shows, click into
    // the birthday box, select what it holds, type the date over it, click 推算 and press
    // Ctrl+C again. A wrong chart, or the last thing copied, fails below.
    std::optional<std::wstring> copied;
    const auto copiedChart = [&] { return copied && copied->find(L'\n') != std::wstring::npos; };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!copiedChart() && program.running() && std::chrono::steady_clock::now() < deadline) {
        closeWindowsBesides(program, window);
        if (!bringToFront(window)) {
            continue;
        }
        emptyClipboard();
        clickAt(window, *birthdayBox);
        pressKeys({VK_CONTROL, 'A'});
        typeDigits(kDate);
        clickAt(window, *calculateButton);
        pressKeys({VK_CONTROL, 'C'});
        for (int wait = 0; wait < 20 && !copiedChart(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (std::optional<std::wstring> text = clipboardText()) {
                copied = std::move(text);
            }
        }
    }
    ASSERT_TRUE(copied) << "nothing was copied: the date did not give a chart, or the copy "
                           "did not reach the clipboard; the window in front is "
                        << describeForegroundWindow(program);
    EXPECT_EQ(toUtf8(*copied), toUtf8(expected->chart));

    ASSERT_TRUE(PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0));
    EXPECT_TRUE(program.waitForEnd(std::chrono::seconds(30)))
        << "the program did not end when its window was closed";
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    // GoogleTest took its options out of argv; the last two arguments are ours.
    if (argc != 3 || arguments == nullptr || count < 3) {
        std::fprintf(stderr, "usage: %s [GoogleTest options] PROGRAM.exe simplified|traditional\n",
                     argv[0]);
        return 2;
    }
    const std::wstring given = arguments[count - 2];
    const std::wstring_view edition = arguments[count - 1];
    if (edition == kSimplified.name) {
        expected = &kSimplified;
    } else if (edition == kTraditional.name) {
        expected = &kTraditional;
    }
    LocalFree(arguments);
    if (expected == nullptr) {
        std::fprintf(stderr, "the edition is simplified or traditional\n");
        return 2;
    }
    // The full Windows path: a path given from the root lies on the current drive, which
    // under Wine maps the Unix file system.
    std::array<wchar_t, MAX_PATH> full{};
    if (GetFullPathNameW(given.c_str(), MAX_PATH, full.data(), nullptr) == 0) {
        std::fprintf(stderr, "cannot make a full path of %s\n", argv[1]);
        return 2;
    }
    programPath = full.data();
    return RUN_ALL_TESTS();
}
