#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// A small X11 client that finds a top-level window by its title, reads its pixels, and closes
// it as a window manager does when the user clicks the close button: with a WM_DELETE_WINDOW
// message. Kept
// apart from Qt, whose headers clash with Xlib's macros.
namespace orvelle::test {

struct X11WindowFacts {
    unsigned long id;
    int width;
    int height;
    // The size range the window asks of the window manager (WM_NORMAL_HINTS); zero if unset.
    int minWidth;
    int minHeight;
    int maxWidth;
    int maxHeight;
};

// The pixels of a window as the X server holds them, row by row, each 0xRRGGBB.
struct X11Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

class X11WindowFinder {
public:
    X11WindowFinder(); // connects to $DISPLAY
    ~X11WindowFinder();
    X11WindowFinder(const X11WindowFinder&) = delete;
    X11WindowFinder& operator=(const X11WindowFinder&) = delete;

    bool connected() const;
    // A mapped window whose UTF-8 title (_NET_WM_NAME, else WM_NAME) is exactly `title`.
    std::optional<X11WindowFacts> findMapped(std::string_view title) const;
    bool sendDeleteWindow(unsigned long window) const;
    // What the window shows now; empty when the server cannot give its pixels.
    X11Picture capture(unsigned long window) const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace orvelle::test
