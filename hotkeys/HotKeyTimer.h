#pragma once

#include <functional>

// What the watcher needs of its surroundings besides the key states: its
// polling timer, the pause after a repeat event and one run of the event
// pump. Tests put a scripted version in its place.
class HotKeyTimer
{
public:
    virtual ~HotKeyTimer() = default;

    // While running, tick is called on the user-interface thread whenever a
    // tick could find something new; a tick is never entered twice at once.
    virtual void setTickHandler(std::function<void()> tick) = 0;
    virtual void setRunning(bool running) = 0;

    virtual void pause(int milliseconds) = 0;
    // Lets all pending window events run once and returns.
    virtual void pumpEvents() = 0;
};
