/*
 * Connects to the X server named by DISPLAY and searches every window under the root, depth first,
 * for a viewable one whose title matches exactly, reporting its size and the size range it asks
 * for. It can also ask a window to close with a WM_DELETE_WINDOW client message and copy what it
 * shows into 0xRRGGBB values. The display is opened in the constructor and closed in the
 * destructor. Every method returns nothing, false or an empty picture when the display could not
 * be opened.
 */
#include "x11_window_finder.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

namespace orvelle::test {

// Holds the Display behind a forward-declared struct, so the header needs no Xlib include.
struct X11WindowFinder::Connection {
    Display* display = nullptr;
};

namespace {

// Reads at most 1024 32-bit units of the property, so a longer title comes back cut short. The
// bytes are kept only when the property is 8-bit data; a failed read or any other format gives
// nothing, and Xlib's buffer is freed in every case.
std::optional<std::string> textProperty(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 1024, False, type,
                                          &actualType, &format, &count, &remaining, &data);
    std::optional<std::string> text;
    if (status == Success && data && format == 8) {
        text.emplace(reinterpret_cast<const char*>(data), count);
    }
    if (data) {
        XFree(data);
    }
    return text;
}

// Prefers _NET_WM_NAME as UTF8_STRING. Otherwise it falls back to WM_NAME of any type, whose bytes
// are compared with the wanted title exactly as they are.
std::optional<std::string> title(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    if (auto name = textProperty(display, window, netWmName, utf8String)) {
        return name;
    }
    return textProperty(display, window, XA_WM_NAME, AnyPropertyType);
}

// Lists each child followed at once by all of its descendants, in pre-order. A window whose tree
// cannot be queried adds nothing, including nothing below it.
std::vector<Window> windowsBelow(Display* display, Window parent) {
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> all;
    if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) == 0) {
        return all;
    }
    for (unsigned int i = 0; i < count; ++i) {
        all.push_back(children[i]);
        const std::vector<Window> below = windowsBelow(display, children[i]);
        all.insert(all.end(), below.begin(), below.end());
    }
    if (children) {
        XFree(children);
    }
    return all;
}

} // namespace

X11WindowFinder::X11WindowFinder() : connection_(std::make_unique<Connection>()) {
    connection_->display = XOpenDisplay(nullptr);
}

X11WindowFinder::~X11WindowFinder() {
    if (connection_->display) {
        XCloseDisplay(connection_->display);
    }
}

bool X11WindowFinder::connected() const {
    return connection_->display != nullptr;
}

std::optional<X11WindowFacts> X11WindowFinder::findMapped(std::string_view wanted) const {
    Display* display = connection_->display;
    if (!display) {
        return std::nullopt;
    }
    // The first match in pre-order wins. IsViewable skips windows that are unmapped or that have
    // an unmapped ancestor.
    for (const Window window : windowsBelow(display, DefaultRootWindow(display))) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) == 0 ||
            attributes.map_state != IsViewable || title(display, window) != wanted) {
            continue;
        }
        // The minimum and maximum sizes stay 0 unless WM_NORMAL_HINTS carries PMinSize or
        // PMaxSize.
        X11WindowFacts facts{window, attributes.width, attributes.height, 0, 0, 0, 0};
        XSizeHints hints{};
        long supplied = 0;
        if (XGetWMNormalHints(display, window, &hints, &supplied) != 0) {
            if ((hints.flags & PMinSize) != 0) {
                facts.minWidth = hints.min_width;
                facts.minHeight = hints.min_height;
            }
            if ((hints.flags & PMaxSize) != 0) {
                facts.maxWidth = hints.max_width;
                facts.maxHeight = hints.max_height;
            }
        }
        return facts;
    }
    return std::nullopt;
}

bool X11WindowFinder::sendDeleteWindow(unsigned long window) const {
    Display* display = connection_->display;
    if (!display) {
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // Sends the message a window manager sends for the close button. With an empty event mask, X
    // delivers it to the client that created the window. XFlush pushes the request out at once
    // instead of leaving it in Xlib's buffer.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return sent != 0;
}

X11Picture X11WindowFinder::capture(unsigned long window) const {
    X11Picture picture;
    XWindowAttributes attributes{};
    if (!connected() || XGetWindowAttributes(connection_->display, window, &attributes) == 0) {
        return picture;
    }
    XImage* image =
        XGetImage(connection_->display, window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return picture;
    }
    // A channel's bits, wherever its mask puts them, scaled to 0-255.
    const auto channel = [](unsigned long pixel, unsigned long mask) -> std::uint32_t {
        if (mask == 0) {
            return 0;
        }
        unsigned long shifted = mask;
        int shift = 0;
        while ((shifted & 1UL) == 0) {
            shifted >>= 1;
            ++shift;
        }
        return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / shifted);
    };
    picture.width = attributes.width;
    picture.height = attributes.height;
    // Each pixel is pushed once, row by row, so the size of pixels ends up at width times height.
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) *
                           static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels.push_back(channel(pixel, image->red_mask) << 16 |
                                     channel(pixel, image->green_mask) << 8 |
                                     channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return picture;
}

} // namespace orvelle::test
