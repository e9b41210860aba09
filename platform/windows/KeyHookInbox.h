#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Key events handed from the keyboard hook's thread to the window's
// thread. The hook only appends and returns, so it never holds up the
// system's keyboard input; the first event after the inbox was emptied
// wakes the reader, later ones ride along with that wake-up, so a burst of
// keys costs one wake-up and an idle keyboard none.
class KeyHookInbox
{
public:
    struct Event
    {
        bool pressed;
        int hookKey; // the virtual-key code the hook reported
    };

    // wake runs on the hook's thread; it must only schedule the reader.
    explicit KeyHookInbox(std::function<void()> wake)
        : m_wake(std::move(wake))
    {
    }

    void post(bool pressed, int hookKey);
    // Everything posted since the last take, in order.
    std::vector<Event> take();

private:
    std::function<void()> m_wake;
    std::mutex m_mutex;
    std::vector<Event> m_events;
};

// The virtual key the watcher asks for, for a code the hook reports: the
// hook tells left from right Shift, Ctrl and Alt; the watcher asks for
// either. The Windows keys stay apart, as the watcher asks for both.
int WatchedVirtualKey(int hookKey);
