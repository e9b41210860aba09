#pragma once

#include <functional>

// The watcher's polling timer. Tests put a hand-driven one in its place.
class HotKeyTimer
{
public:
    virtual ~HotKeyTimer() = default;

    // While running, tick is called on the user-interface thread whenever a
    // tick could find something new; a tick is never entered twice at once.
    virtual void setTickHandler(std::function<void()> tick) = 0;
    virtual void setRunning(bool running) = 0;
};
