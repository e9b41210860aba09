#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// The asynchronous key state of the whole desktop, one 16-bit word per
// virtual-key code: bit 15 is set while the key is down, bit 0 is set by
// every key-down (each auto-repeat included) and cleared by the query that
// returns it. Unknown codes read 0.
class KeyStateSource
{
public:
    virtual ~KeyStateSource() = default;

    virtual std::int16_t GetAsyncKeyState(int virtualKey) = 0;

    // The listener runs on the user-interface thread when key events have
    // arrived; an empty function removes it. A source that cannot see the
    // keyboard never calls it.
    virtual void setKeyEventListener(std::function<void()> listener) = 0;

    // Called right before each tick: brings the words up to date with the
    // events that have arrived. A source may hold some back so that the tick
    // sees a press before its release; it then returns true and wants
    // another tick.
    virtual bool applyKeyEvents() = 0;
};

// Virtual-key codes the watcher queries for its modifiers.
namespace VirtualKey {
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Menu = 0x12;
inline constexpr int LeftWin = 0x5B;
inline constexpr int RightWin = 0x5C;
}

// The desktop's key-state source for this platform. Without a usable
// keyboard feed it still returns a source, one that reads every key as up,
// and logs a warning that says why.
std::unique_ptr<KeyStateSource> createKeyStateSource();
