#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace orvelle::bench {

// Watches the X display named by $DISPLAY for the next top-level window to be mapped and then
// drawn over completely. It learns of drawing through the DAMAGE extension on the root window,
// set up before the program under watch starts, so no drawing can slip past unseen.
class PaintWatcher {
public:
    // Throws std::runtime_error when the display cannot be opened or lacks DAMAGE.
    PaintWatcher();
    ~PaintWatcher();
    PaintWatcher(const PaintWatcher&) = delete;
    PaintWatcher& operator=(const PaintWatcher&) = delete;

    enum class Outcome { Painted, OtherFdReady, TimedOut };

    struct Result {
        Outcome outcome;
        std::uint32_t window; // the painted window; 0 unless Painted
    };

    // Blocks until a newly mapped, not override-redirect top-level window has had every pixel
    // of its client area drawn at least once. Gives up when otherFd becomes readable (the
    // program ended, say) or when the timeout runs out.
    Result waitForPaintedWindow(int otherFd, std::chrono::milliseconds timeout);

    // Asks the window to close the way a window manager's close button does.
    void requestClose(std::uint32_t window);

private:
    struct Target;
    struct ConnectionCloser {
        void operator()(xcb_connection_t* connection) const;
    };

    // True when the event completes the paint of the target.
    bool handleEvent(const void* event, std::unique_ptr<Target>& target);
    std::unique_ptr<Target> makeTarget(std::uint32_t window);

    std::unique_ptr<xcb_connection_t, ConnectionCloser> connection_;
    std::uint32_t root_ = 0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::uint8_t damageNotifyEvent_ = 0;
};

} // namespace orvelle::bench
