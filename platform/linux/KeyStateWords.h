#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

// The 16-bit key-state words kept from key events. Several physical keys
// may stand for one virtual key (left and right Shift): it is down while any
// of them is down. A press of a key already down is an auto-repeat and sets
// the pressed-since bit again; a query clears that bit.
//
// Events wait in a queue until the watcher is about to tick. A quick tap
// (press and release arriving together, as while the watcher is busy in a
// long handler) is split over two ticks, so the watcher still sees the press:
// an idle poller that looks every millisecond would have seen it too.
class KeyStateWords
{
public:
    // virtualKey is the key's code when the event happened; 0 for a key the
    // watcher never asks for.
    void push(bool pressed, int keycode, int virtualKey);
    // A key found down when the keyboard was first seen: down, but not
    // pressed since, as its press happened before anyone looked.
    void pushHeld(int keycode, int virtualKey);
    // Applies queued events in order, stopping before the release of a key
    // whose press no query has read yet, unless that release is the first
    // event left. True when events remain for another tick.
    bool apply();
    bool hasQueued() const { return !m_queue.empty(); }
    // After new events: tells the listener, which ticks; without one, keeps
    // the words current and the queue empty.
    void report(const std::function<void()>& listener);
    std::int16_t query(int virtualKey);

private:
    struct Event
    {
        bool pressed;
        bool pressedBefore; // a press that only sets the down bit
        std::uint8_t keycode;
        std::uint8_t virtualKey;
    };
    void queue(bool pressed, bool pressedBefore, int keycode, int virtualKey);
    void press(std::size_t keycode, std::size_t virtualKey, bool pressedBefore);
    void release(std::size_t keycode);
    bool releaseHidesUnreadPress(std::size_t keycode) const;

    std::deque<Event> m_queue;
    std::array<std::uint16_t, 256> m_words {};
    std::array<std::uint8_t, 256> m_downAs {}; // per keycode: the virtual key it went down as
    std::array<std::uint8_t, 256> m_keysDown {}; // per virtual key: physical keys down
};
