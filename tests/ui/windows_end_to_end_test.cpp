// The real Windows program, started from its own folder: it opens its main window, of fixed
// size, and ends with exit code 0 when the user closes that window.
//
//   ui_windows_end_to_end_test [GoogleTest options] PROGRAM.exe
//
// The program inherits this test's search path; this test is linked statically so that, run
// beside an unpacked zip with nothing else on the path, it brings no DLL of its own.

#include "support/windows_process.h"

#include <orvelle_version.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

using orvelle::test::findWindow;
using orvelle::test::StartedProcess;

namespace {

std::wstring programPath;

constexpr std::wstring_view kMainWindowTitle = L"Orvellev" ORVELLE_VERSION_MAJOR_MINOR L"     ";
constexpr int kMainWindowWidth = 560;
constexpr int kMainWindowHeight = 440;

TEST(WindowsEndToEnd, ClosingTheMainWindowEndsTheProgramWithCodeZero) {
    StartedProcess program(programPath);
    ASSERT_TRUE(program.started()) << "could not start the program, error " << GetLastError();

    // A fresh Wine prefix takes a while to bring up its first window.
    HWND window = nullptr;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (window == nullptr && program.running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window = findWindow(program, kMainWindowTitle);
    }
    ASSERT_NE(window, nullptr) << "the main window did not appear"
                               << (program.running() ? "" : "; the program ended, exit code ")
                               << (program.running() ? 0 : program.exitCode());

    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    EXPECT_EQ(client.right - client.left, kMainWindowWidth);
    EXPECT_EQ(client.bottom - client.top, kMainWindowHeight);
    // A fixed size: the smallest and the largest size the window lets the user drag it to
    // are both its own outer size.
    RECT outer{};
    ASSERT_TRUE(GetWindowRect(window, &outer));
    MINMAXINFO limits{};
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, outer.right - outer.left);
    EXPECT_EQ(limits.ptMaxTrackSize.x, outer.right - outer.left);
    EXPECT_EQ(limits.ptMinTrackSize.y, outer.bottom - outer.top);
    EXPECT_EQ(limits.ptMaxTrackSize.y, outer.bottom - outer.top);

    // What the close button in the title bar sends.
    ASSERT_TRUE(PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0));
    ASSERT_TRUE(program.waitForEnd(std::chrono::seconds(30)))
        << "the program did not end when its window was closed";
    EXPECT_EQ(program.exitCode(), 0u);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [GoogleTest options] PROGRAM.exe\n", argv[0]);
        return 2;
    }
    // The full Windows path: a path given from the root ("/work/...") lies on the current
    // drive, which under Wine maps the Unix file system.
    std::array<wchar_t, MAX_PATH> given{};
    std::array<wchar_t, MAX_PATH> full{};
    if (MultiByteToWideChar(CP_ACP, 0, argv[1], -1, given.data(), MAX_PATH) == 0 ||
        GetFullPathNameW(given.data(), MAX_PATH, full.data(), nullptr) == 0) {
        std::fprintf(stderr, "cannot make a full path of %s\n", argv[1]);
        return 2;
    }
    programPath = full.data();
    return RUN_ALL_TESTS();
}
