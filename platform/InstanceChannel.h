#pragma once

#include <functional>

// How a later start reaches the copy that already runs: the running copy
// listens, and a later start asks it to show its window, the way desktop
// programs answer a second launch from the menu.
class InstanceChannel
{
public:
    virtual ~InstanceChannel() = default;

    // Serves the requests of later starts; onShow runs on the user-interface
    // thread once per request.
    virtual void listen(std::function<void()> onShow) = 0;
    // Asks the running copy to show its window. True when it answered; it
    // may still be starting, so this waits a few seconds for it.
    virtual bool askToShow() = 0;
};
