/*
 * Turns the keysyms of a key's first two levels into a virtual-key code, and a code back into an
 * XKB keysym name. Letters of either case and main-row digits are worked out arithmetically. Every
 * other keysym is looked up in the NamedKeys table by a linear scan. Reverse lookups take the
 * first table entry with the code, so table order decides which keysym names a shared code:
 * Shift_L names VirtualKey::Shift, not Shift_R.
 */
#include "platform/linux/KeysymVirtualKey.h"

#include "platform/KeyStateSource.h"

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <array>

namespace {

// One table pair. Several keysyms may share a code (left and right Shift, Control, Alt), so the
// pairing is many-to-one.
struct NamedKey
{
    std::uint32_t keysym;
    int virtualKey;
};

// The keys that have a virtual-key code beside the letters and digits. A
// hotkey's character stands for the virtual key of its code, so these are
// the keys that characters other than letters, digits and the space name
// ("-" the Insert key, "{" F12, "Ü" the backslash key of a US keyboard).
// The punctuation keys carry the codes of a US keyboard's.
constexpr std::array NamedKeys {
    NamedKey { XKB_KEY_BackSpace, 0x08 },
    NamedKey { XKB_KEY_Tab, 0x09 },
    NamedKey { XKB_KEY_Clear, 0x0C },
    NamedKey { XKB_KEY_Return, 0x0D },
    NamedKey { XKB_KEY_Shift_L, VirtualKey::Shift },
    NamedKey { XKB_KEY_Shift_R, VirtualKey::Shift },
    NamedKey { XKB_KEY_Control_L, VirtualKey::Control },
    NamedKey { XKB_KEY_Control_R, VirtualKey::Control },
    NamedKey { XKB_KEY_Alt_L, VirtualKey::Menu },
    NamedKey { XKB_KEY_Alt_R, VirtualKey::Menu },
    NamedKey { XKB_KEY_Pause, 0x13 },
    NamedKey { XKB_KEY_Caps_Lock, 0x14 },
    NamedKey { XKB_KEY_Escape, 0x1B },
    NamedKey { XKB_KEY_space, 0x20 },
    NamedKey { XKB_KEY_Prior, 0x21 },
    NamedKey { XKB_KEY_Next, 0x22 },
    NamedKey { XKB_KEY_End, 0x23 },
    NamedKey { XKB_KEY_Home, 0x24 },
    NamedKey { XKB_KEY_Left, 0x25 },
    NamedKey { XKB_KEY_Up, 0x26 },
    NamedKey { XKB_KEY_Right, 0x27 },
    NamedKey { XKB_KEY_Down, 0x28 },
    NamedKey { XKB_KEY_Select, 0x29 },
    NamedKey { XKB_KEY_Execute, 0x2B },
    NamedKey { XKB_KEY_Print, 0x2C },
    NamedKey { XKB_KEY_Insert, 0x2D },
    NamedKey { XKB_KEY_Delete, 0x2E },
    NamedKey { XKB_KEY_Help, 0x2F },
    NamedKey { XKB_KEY_Super_L, VirtualKey::LeftWin },
    NamedKey { XKB_KEY_Super_R, VirtualKey::RightWin },
    NamedKey { XKB_KEY_Menu, 0x5D },
    NamedKey { XKB_KEY_XF86Sleep, 0x5F },
    NamedKey { XKB_KEY_KP_0, 0x60 },
    NamedKey { XKB_KEY_KP_1, 0x61 },
    NamedKey { XKB_KEY_KP_2, 0x62 },
    NamedKey { XKB_KEY_KP_3, 0x63 },
    NamedKey { XKB_KEY_KP_4, 0x64 },
    NamedKey { XKB_KEY_KP_5, 0x65 },
    NamedKey { XKB_KEY_KP_6, 0x66 },
    NamedKey { XKB_KEY_KP_7, 0x67 },
    NamedKey { XKB_KEY_KP_8, 0x68 },
    NamedKey { XKB_KEY_KP_9, 0x69 },
    NamedKey { XKB_KEY_KP_Multiply, 0x6A },
    NamedKey { XKB_KEY_KP_Add, 0x6B },
    NamedKey { XKB_KEY_KP_Separator, 0x6C },
    NamedKey { XKB_KEY_KP_Subtract, 0x6D },
    NamedKey { XKB_KEY_KP_Decimal, 0x6E },
    NamedKey { XKB_KEY_KP_Divide, 0x6F },
    NamedKey { XKB_KEY_F1, 0x70 },
    NamedKey { XKB_KEY_F2, 0x71 },
    NamedKey { XKB_KEY_F3, 0x72 },
    NamedKey { XKB_KEY_F4, 0x73 },
    NamedKey { XKB_KEY_F5, 0x74 },
    NamedKey { XKB_KEY_F6, 0x75 },
    NamedKey { XKB_KEY_F7, 0x76 },
    NamedKey { XKB_KEY_F8, 0x77 },
    NamedKey { XKB_KEY_F9, 0x78 },
    NamedKey { XKB_KEY_F10, 0x79 },
    NamedKey { XKB_KEY_F11, 0x7A },
    NamedKey { XKB_KEY_F12, 0x7B },
    NamedKey { XKB_KEY_F13, 0x7C },
    NamedKey { XKB_KEY_F14, 0x7D },
    NamedKey { XKB_KEY_F15, 0x7E },
    NamedKey { XKB_KEY_F16, 0x7F },
    NamedKey { XKB_KEY_F17, 0x80 },
    NamedKey { XKB_KEY_F18, 0x81 },
    NamedKey { XKB_KEY_F19, 0x82 },
    NamedKey { XKB_KEY_F20, 0x83 },
    NamedKey { XKB_KEY_F21, 0x84 },
    NamedKey { XKB_KEY_F22, 0x85 },
    NamedKey { XKB_KEY_F23, 0x86 },
    NamedKey { XKB_KEY_F24, 0x87 },
    NamedKey { XKB_KEY_Num_Lock, 0x90 },
    NamedKey { XKB_KEY_Scroll_Lock, 0x91 },
    NamedKey { XKB_KEY_XF86Back, 0xA6 },
    NamedKey { XKB_KEY_XF86Forward, 0xA7 },
    NamedKey { XKB_KEY_XF86Refresh, 0xA8 },
    NamedKey { XKB_KEY_XF86Stop, 0xA9 },
    NamedKey { XKB_KEY_XF86Search, 0xAA },
    NamedKey { XKB_KEY_XF86Favorites, 0xAB },
    NamedKey { XKB_KEY_XF86HomePage, 0xAC },
    NamedKey { XKB_KEY_XF86AudioMute, 0xAD },
    NamedKey { XKB_KEY_XF86AudioLowerVolume, 0xAE },
    NamedKey { XKB_KEY_XF86AudioRaiseVolume, 0xAF },
    NamedKey { XKB_KEY_XF86AudioNext, 0xB0 },
    NamedKey { XKB_KEY_XF86AudioPrev, 0xB1 },
    NamedKey { XKB_KEY_XF86AudioStop, 0xB2 },
    NamedKey { XKB_KEY_XF86AudioPlay, 0xB3 },
    NamedKey { XKB_KEY_XF86Mail, 0xB4 },
    NamedKey { XKB_KEY_XF86AudioMedia, 0xB5 },
    NamedKey { XKB_KEY_XF86MyComputer, 0xB6 },
    NamedKey { XKB_KEY_XF86Calculator, 0xB7 },
    NamedKey { XKB_KEY_semicolon, 0xBA },
    NamedKey { XKB_KEY_equal, 0xBB },
    NamedKey { XKB_KEY_comma, 0xBC },
    NamedKey { XKB_KEY_minus, 0xBD },
    NamedKey { XKB_KEY_period, 0xBE },
    NamedKey { XKB_KEY_slash, 0xBF },
    NamedKey { XKB_KEY_grave, 0xC0 },
    NamedKey { XKB_KEY_bracketleft, 0xDB },
    NamedKey { XKB_KEY_backslash, 0xDC },
    NamedKey { XKB_KEY_bracketright, 0xDD },
    NamedKey { XKB_KEY_apostrophe, 0xDE },
    NamedKey { XKB_KEY_less, 0xE2 },
};

// Code of a single keysym, or 0 when it has none. Callers treat 0 as "no key".
int virtualKeyOf(std::uint32_t keysym)
{
    // Lower case folds to the upper-case code: keysym c gives 'A' + 2 = 'C', the same as keysym C
    // below.
    if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z)
        return 'A' + static_cast<int>(keysym - XKB_KEY_a);
    if (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z)
        return 'A' + static_cast<int>(keysym - XKB_KEY_A);
    // Only main-row digits map onto ASCII here. Keypad digits get their own codes from the table.
    if (keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9)
        return '0' + static_cast<int>(keysym - XKB_KEY_0);
    // Linear scan over the table. The first matching keysym wins.
    for (const NamedKey& key : NamedKeys)
        if (key.keysym == keysym)
            return key.virtualKey;
    return 0;
}

// A digit of the main keyboard or of the numeric keypad.
bool isDigit(std::uint32_t keysym)
{
    // Both digit ranges are contiguous, so two range tests cover all twenty keysyms.
    return (keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9) || (keysym >= XKB_KEY_KP_0 && keysym <= XKB_KEY_KP_9);
}

// Keypad digits count as digits here too, through isDigit.
bool isLetterOrDigit(std::uint32_t keysym)
{
    return isDigit(keysym) || (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z)
        || (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z);
}

} // namespace

// For French AZERTY's 1 key (ampersand unshifted, 1 shifted), the first test returns '1'. For the
// keypad's 1 key (KP_End unshifted, KP_1 shifted), it returns KP_1's code from the table. A US 1
// key (1 unshifted, exclam shifted) fails the test and is named by its unshifted 1.
int virtualKeyOfKeysyms(std::uint32_t unshifted, std::uint32_t shifted)
{
    // A digit on the shifted level names a key whose unshifted symbol is no
    // letter or digit: AZERTY's digit row, and the numeric keypad, whose
    // keys then give their digits' codes as with Num Lock on.
    if (isDigit(shifted) && !isLetterOrDigit(unshifted))
        return virtualKeyOf(shifted);
    // Otherwise the unshifted symbol decides whenever it has a code.
    const int key = virtualKeyOf(unshifted);
    // Only when the unshifted symbol has no code is the shifted one asked. When neither has one,
    // the result is 0.
    return key != 0 ? key : virtualKeyOf(shifted);
}

// Only table entries are searched, so letters and digits give an empty name. The space is in the
// table and gives "space". The first entry with the code wins.
std::string keyNameOfVirtualKey(int virtualKey)
{
    for (const NamedKey& key : NamedKeys) {
        if (key.virtualKey != virtualKey)
            continue;
        // The buffer is zeroed first and sized for the longest keysym names.
        std::array<char, 64> name {};
        // A return of 0 or less means xkbcommon could not name the keysym, and the result is then
        // empty.
        if (xkb_keysym_get_name(key.keysym, name.data(), name.size()) <= 0)
            return {};
        // Copies up to the terminating NUL.
        return name.data();
    }
    return {};
}
