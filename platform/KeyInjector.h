#pragma once

#include <memory>

// Presses and releases keys on the desktop as if they were typed, by
// virtual-key code. Benchmarks and end-to-end tools use it to drive the
// program through the real keyboard path.
class KeyInjector
{
public:
    virtual ~KeyInjector() = default;
    virtual bool isAvailable() const = 0;
    // Returns once the display has received the event.
    virtual void sendKey(int virtualKey, bool down) = 0;
};

std::unique_ptr<KeyInjector> createKeyInjector();
