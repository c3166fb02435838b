/*
 * Opens an X connection, subscribes to map and unmap events of top-level windows and creates a
 * raw-rectangle DAMAGE record on the root window, so that drawing anywhere on the screen arrives
 * as events. waitForPaintedWindow drains those events through handleEvent. The first qualifying
 * top-level map becomes the Target, built by makeTarget. Each damage rectangle is then marked into
 * the Target's per-pixel grid, and an unmap of that window discards it. The wait ends when every
 * pixel has been marked, when the other descriptor becomes readable, or at the deadline.
 * requestClose sends WM_DELETE_WINDOW over the same connection.
 */
#include "bench/paint_watcher.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle::bench {
namespace {

// xcb hands out replies and events in malloc'd memory.
struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};
template <typename T> using XcbPtr = std::unique_ptr<T, FreeDeleter>;

// Passes only_if_exists 0, so the server creates the atom if it is new; a failed reply yields
// XCB_ATOM_NONE instead of throwing.
xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name) {
    const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A checked request reports failure only when asked: xcb_request_check waits for the server's
// answer and returns the error, freed here, which is turned into an exception carrying the given
// message.
void requireSuccess(xcb_connection_t* connection, xcb_void_cookie_t cookie, const char* what) {
    if (const XcbPtr<xcb_generic_error_t> error(xcb_request_check(connection, cookie)); error) {
        throw std::runtime_error(what);
    }
}

} // namespace

// The window being watched, in root coordinates clipped to the screen, and which of its pixels
// have been drawn so far.
struct PaintWatcher::Target {
    std::uint32_t window;
    int left;
    int top;
    int width;
    int height;
    // One byte per pixel of the clipped area, row-major with width bytes per row, 0 until some
    // damage rectangle covers that pixel.
    std::vector<std::uint8_t> drawn;
    // Starts at width times height and drops only the first time a pixel is marked, so overlapping
    // or repeated rectangles are never counted twice.
    std::size_t pixelsLeft;

    // Marks a drawn rectangle; true once every pixel is drawn.
    bool markDrawn(int x, int y, int w, int h) {
        // Clamps the rectangle to the target and makes it target-relative; a rectangle wholly
        // outside gives from >= to, and the loops do nothing. Example: left 100, width 50, damage
        // x 90, w 30 gives fromX 0, toX 20.
        const int fromX = std::max(x, left) - left;
        const int toX = std::min(x + w, left + width) - left;
        const int fromY = std::max(y, top) - top;
        const int toY = std::min(y + h, top + height) - top;
        for (int row = fromY; row < toY; ++row) {
            const auto rowStart = drawn.begin() + static_cast<std::ptrdiff_t>(row) * width;
            for (auto pixel = rowStart + fromX; pixel < rowStart + toX; ++pixel) {
                pixelsLeft -= *pixel == 0 ? 1 : 0;
                *pixel = 1;
            }
        }
        return pixelsLeft == 0;
    }
};

void PaintWatcher::ConnectionCloser::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

PaintWatcher::PaintWatcher() {
    int screenNumber = 0;
    // With a null name xcb_connect uses $DISPLAY and writes the display's default screen number
    // into screenNumber.
    connection_.reset(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* connection = connection_.get();
    if (const int error = xcb_connection_has_error(connection); error != 0) {
        throw std::runtime_error("cannot open the X display named by DISPLAY (xcb error " +
                                 std::to_string(error) + ")");
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Walks the setup's screen list up to that number; running past the end leaves rem at 0, which
    // is caught next.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        throw std::runtime_error("the X display has no such screen");
    }
    root_ = screens.data->root;
    screenWidth_ = screens.data->width_in_pixels;
    screenHeight_ = screens.data->height_in_pixels;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // Extension events are numbered from the server-assigned first_event, so this offset is what
    // handleEvent compares incoming types against.
    damageNotifyEvent_ = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    // The server answers DAMAGE requests only after the client has told it its version.
    const XcbPtr<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    if (!version) {
        throw std::runtime_error("DAMAGE version query failed");
    }

    // Substructure notify on the root delivers the map and unmap events of top-level windows that
    // handleEvent relies on.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    requireSuccess(
        connection,
        xcb_change_window_attributes_checked(connection, root_, XCB_CW_EVENT_MASK, &rootEvents),
        "cannot watch the root window");
    // Raw rectangles: one event per drawing operation, with no need to acknowledge any.
    requireSuccess(connection,
                   xcb_damage_create_checked(connection, xcb_generate_id(connection), root_,
                                             XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES),
                   "cannot create a damage record on the root window");
}

PaintWatcher::~PaintWatcher() = default;

std::unique_ptr<PaintWatcher::Target> PaintWatcher::makeTarget(std::uint32_t window) {
    xcb_connection_t* connection = connection_.get();
    const XcbPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry) {
        return nullptr; // already gone
    }
    // Only what lies on the screen can ever be drawn.
    const int left = std::max(0, geometry->x + geometry->border_width);
    const int top = std::max(0, geometry->y + geometry->border_width);
    const int right =
        std::min(screenWidth_, geometry->x + geometry->border_width + geometry->width);
    const int bottom =
        std::min(screenHeight_, geometry->y + geometry->border_width + geometry->height);
    // A window with nothing on screen yields no target, so a later map can still be chosen.
    if (right <= left || bottom <= top) {
        return nullptr;
    }
    const auto pixels =
        static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top);
    return std::make_unique<Target>(Target{window, left, top, right - left, bottom - top,
                                           std::vector<std::uint8_t>(pixels, 0), pixels});
}

bool PaintWatcher::handleEvent(const void* event, std::unique_ptr<Target>& target) {
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    // The top bit marks events generated by SendEvent; masking it lets those match the same types.
    const std::uint8_t type = generic->response_type & 0x7F;
    if (type == XCB_MAP_NOTIFY && !target) {
        const auto* map = static_cast<const xcb_map_notify_event_t*>(event);
        // Only windows mapped directly under the root that are not override-redirect qualify, and
        // only while no target exists; later maps are ignored.
        if (map->event == root_ && map->override_redirect == 0) {
            target = makeTarget(map->window);
        }
        return false;
    }
    if (type == damageNotifyEvent_ && target) {
        const auto* damage = static_cast<const xcb_damage_notify_event_t*>(event);
        return target->markDrawn(damage->area.x, damage->area.y, damage->area.width,
                                 damage->area.height);
    }
    if (type == XCB_UNMAP_NOTIFY && target) {
        const auto* unmap = static_cast<const xcb_unmap_notify_event_t*>(event);
        if (unmap->window == target->window) {
            target.reset(); // start over with whichever window is mapped next
        }
    }
    return false;
}

PaintWatcher::Result PaintWatcher::waitForPaintedWindow(int otherFd,
                                                        std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    xcb_connection_t* connection = connection_.get();
    const auto deadline = Clock::now() + timeout;
    std::unique_ptr<Target> target;
    for (;;) {
        // Every queued event is drained before polling, because events xcb has already read into
        // its buffer would not make the descriptor readable again.
        while (const XcbPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            if (handleEvent(event.get(), target)) {
                return {Outcome::Painted, target->window};
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            throw std::runtime_error("lost the connection to the X display");
        }
        // Recomputed on each pass, so repeated or interrupted polls still end at the same
        // deadline; under one millisecond truncates to zero and ends the wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return {Outcome::TimedOut, 0};
        }
        pollfd fds[] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {otherFd, POLLIN, 0}};
        // With a negative otherFd only the X descriptor is polled; EINTR just loops again.
        if (poll(fds, otherFd >= 0 ? 2 : 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            throw std::runtime_error("poll failed");
        }
        // X readiness alone loops back to drain the new events.
        if (otherFd >= 0 && fds[1].revents != 0) {
            return {Outcome::OtherFdReady, 0};
        }
    }
}

void PaintWatcher::requestClose(std::uint32_t window) {
    xcb_connection_t* connection = connection_.get();
    // The ICCCM close form: type WM_PROTOCOLS, first datum WM_DELETE_WINDOW, second a timestamp;
    // with an empty event mask the event goes to the client that created the window.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = internAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = internAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // The request would otherwise wait in xcb's output buffer.
    xcb_flush(connection);
}

} // namespace orvelle::bench
