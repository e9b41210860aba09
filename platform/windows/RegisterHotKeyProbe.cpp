#include "platform/windows/RegisterHotKeyProbe.h"

#include <windows.h>

namespace {

UINT virtualKeyOf(char character)
{
    if (character >= 'a' && character <= 'z')
        return UINT(character - 'a' + 'A');
    if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9'))
        return UINT(character);
    if (character == ' ')
        return VK_SPACE;
    return 0;
}

} // namespace

bool RegisterHotKeyProbe::heldByAnotherProgram(bool ctrl, bool alt, bool shift, bool win, char character)
{
    const UINT key = virtualKeyOf(character);
    if (key == 0)
        return false;
    UINT modifiers = MOD_NOREPEAT;
    if (ctrl)
        modifiers |= MOD_CONTROL;
    if (alt)
        modifiers |= MOD_ALT;
    if (shift)
        modifiers |= MOD_SHIFT;
    if (win)
        modifiers |= MOD_WIN;
    constexpr int probeId = 0xBFFF; // the last id an application may use
    if (RegisterHotKey(nullptr, probeId, modifiers, key)) {
        UnregisterHotKey(nullptr, probeId);
        return false;
    }
    return GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED;
}
