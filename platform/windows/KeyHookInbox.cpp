#include "platform/windows/KeyHookInbox.h"

void KeyHookInbox::post(bool pressed, int hookKey)
{
    bool wasEmpty = false;
    {
        const std::lock_guard lock(m_mutex);
        wasEmpty = m_events.empty();
        m_events.push_back(Event { pressed, hookKey });
    }
    if (wasEmpty && m_wake)
        m_wake();
}

std::vector<KeyHookInbox::Event> KeyHookInbox::take()
{
    std::vector<Event> events;
    const std::lock_guard lock(m_mutex);
    events.swap(m_events);
    return events;
}

int WatchedVirtualKey(int hookKey)
{
    switch (hookKey) {
    case 0xA0: // VK_LSHIFT
    case 0xA1: // VK_RSHIFT
        return 0x10; // VK_SHIFT
    case 0xA2: // VK_LCONTROL
    case 0xA3: // VK_RCONTROL
        return 0x11; // VK_CONTROL
    case 0xA4: // VK_LMENU
    case 0xA5: // VK_RMENU
        return 0x12; // VK_MENU
    default:
        return hookKey;
    }
}
