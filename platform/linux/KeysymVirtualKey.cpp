#include "platform/linux/KeysymVirtualKey.h"

#include "platform/KeyStateSource.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

int virtualKeyOf(std::uint32_t keysym)
{
    if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z)
        return 'A' + static_cast<int>(keysym - XKB_KEY_a);
    if (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z)
        return 'A' + static_cast<int>(keysym - XKB_KEY_A);
    if (keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9)
        return '0' + static_cast<int>(keysym - XKB_KEY_0);
    switch (keysym) {
    case XKB_KEY_space:
        return 0x20;
    case XKB_KEY_Shift_L:
    case XKB_KEY_Shift_R:
        return VirtualKey::Shift;
    case XKB_KEY_Control_L:
    case XKB_KEY_Control_R:
        return VirtualKey::Control;
    case XKB_KEY_Alt_L:
    case XKB_KEY_Alt_R:
        return VirtualKey::Menu;
    case XKB_KEY_Super_L:
        return VirtualKey::LeftWin;
    case XKB_KEY_Super_R:
        return VirtualKey::RightWin;
    default:
        return 0;
    }
}

bool isDigit(std::uint32_t keysym)
{
    return keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9;
}

} // namespace

int virtualKeyOfKeysyms(std::uint32_t unshifted, std::uint32_t shifted)
{
    const int key = virtualKeyOf(unshifted);
    if (key == 0 && isDigit(shifted))
        return virtualKeyOf(shifted);
    return key;
}
