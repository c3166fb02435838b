// The real Windows program picks its edition from the user's language: started in a Chinese
// locale, its help window (F1) carries the title of that edition, Simplified or Traditional.
// The main window's title is the same in both editions; the help window's is the first title
// the edition changes.
//
//   ui_windows_edition_test [GoogleTest options] PROGRAM.exe HELP_WINDOW_TITLE
//
// Linked statically like the end-to-end test; the arguments are read as wide text, since the
// title need not fit the ANSI code page.

#include "windows_process.h"

#include <orvelle_version.h>

#include <gtest/gtest.h>
#include <shellapi.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using orvelle::test::findWindow;
using orvelle::test::StartedProcess;
using orvelle::test::waitForWindow;

namespace {

std::wstring programPath;
std::wstring helpTitle;

constexpr std::wstring_view kMainWindowTitle = L"Orvellev" ORVELLE_VERSION_MAJOR_MINOR L"     ";

// F1 pressed and let go, as the keyboard sends it to the window with the focus.
void pressF1(HWND window) {
    constexpr LPARAM kScanCode = 0x3B << 16;
    SetForegroundWindow(window);
    PostMessageW(window, WM_KEYDOWN, VK_F1, kScanCode | 1);
    PostMessageW(window, WM_KEYUP, VK_F1, kScanCode | 1 | (LPARAM{3} << 30));
}

TEST(WindowsEdition, HelpWindowOpensInTheEditionOfTheUsersLanguage) {
    // The locale reached Wine: its ANSI code page is the one of that locale.
    const char* const codePage = std::getenv("ORVELLE_ANSI_CODE_PAGE");
    ASSERT_NE(codePage, nullptr) << "ORVELLE_ANSI_CODE_PAGE is not set";
    ASSERT_EQ(GetACP(), std::strtoul(codePage, nullptr, 10));

    StartedProcess program(programPath);
    ASSERT_TRUE(program.started()) << "could not start the program, error " << GetLastError();

    // A fresh Wine prefix takes a while to bring up its first window.
    const HWND window = waitForWindow(program, kMainWindowTitle, std::chrono::seconds(60));
    ASSERT_NE(window, nullptr) << "the main window did not appear"
                               << (program.running() ? "" : "; the program ended, exit code ")
                               << (program.running() ? 0 : program.exitCode());

    // A key sent before the window takes input is lost; press again until the help comes.
    HWND help = nullptr;
    for (int attempt = 0; attempt < 10 && help == nullptr && program.running(); ++attempt) {
        pressF1(window);
        help = waitForWindow(program, helpTitle, std::chrono::seconds(3));
    }
    EXPECT_NE(help, nullptr) << "no window titled as expected came up on F1";

    ASSERT_TRUE(PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0));
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    // GoogleTest took its options out of argv; the last two arguments are ours.
    if (argc != 3 || arguments == nullptr || count < 3) {
        std::fprintf(stderr, "usage: %s [GoogleTest options] PROGRAM.exe HELP_WINDOW_TITLE\n",
                     argv[0]);
        return 2;
    }
    std::wstring given = arguments[count - 2];
    helpTitle = arguments[count - 1];
    LocalFree(arguments);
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
