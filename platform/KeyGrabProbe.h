#pragma once

#include <memory>

// Whether another program already takes a key combination for itself (a
// desktop's shortcut, a hotkey daemon). Tallowick takes no keys, so its own
// hotkeys never count. Without a way to tell, nothing counts as held.
class KeyGrabProbe
{
public:
    virtual ~KeyGrabProbe() = default;
    // character: an upper-case letter, a digit or a space.
    virtual bool heldByAnotherProgram(bool ctrl, bool alt, bool shift, bool win, char character) = 0;
};
