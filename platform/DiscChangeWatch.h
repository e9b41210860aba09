#pragma once

#include <functional>

// Tells when the disc in the drive or the mounted filesystems may have
// changed, so that nothing needs to ask the drive while nothing happens.
// The callback runs on the thread that called start, from its event loop.
class DiscChangeWatch
{
public:
    virtual ~DiscChangeWatch() = default;

    // Starts watching. The state at the start counts as a change: the
    // callback runs once at the next turn of the event loop, then after
    // every change. A second start only replaces the callback.
    virtual void start(std::function<void()> changed) = 0;
    virtual void stop() = 0;
    virtual bool isWatching() const = 0;
};
