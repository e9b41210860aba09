#pragma once

#include <cstdint>
#include <functional>

// The watcher's polling timer. Tests put a hand-driven one in its place.
class HotKeyTimer
{
public:
    virtual ~HotKeyTimer() = default;

    // While running, tick is called on the user-interface thread whenever a
    // tick could find something new. A tick may start inside a running one:
    // the watcher's event handlers run long operations that serve events
    // (an animation, a countdown, a dialog's wait), and a hotkey pressed
    // meanwhile must act at once rather than after them.
    virtual void setTickHandler(std::function<void()> tick) = 0;
    virtual void setRunning(bool running) = 0;

    // A tick milliseconds from now (not sooner), key events or not. Of
    // several such wishes the earliest counts.
    virtual void tickAfter(std::uint32_t milliseconds) = 0;
};
