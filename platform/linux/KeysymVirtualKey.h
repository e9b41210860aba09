#pragma once

#include <cstdint>
#include <string>

// The virtual-key code of a key from the keysyms of its first two levels,
// 0 for a key that has none. The unshifted symbol names the key ("a" is
// the A key, "1" the 1 key, "Insert" the Insert key), the shifted one when
// the unshifted has no code; where the digits sit on the shifted level
// (French AZERTY, the numeric keypad), the shifted digit names it, so the
// digit row still gives 0 to 9.
int virtualKeyOfKeysyms(std::uint32_t unshifted, std::uint32_t shifted);

// The XKB name of the key that has the virtual-key code ("Insert" for 0x2D,
// "space" for 0x20); empty for the letters and digits, which their
// characters name, and for a code that no key has.
std::string keyNameOfVirtualKey(int virtualKey);
