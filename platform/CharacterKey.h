#pragma once

#include <string>

// The virtual-key code that a hotkey's character stands for: the code of
// its first character, upper-cased, in the Western 8-bit code page
// (windows-1252), as the hotkey texts of the settings file always meant.
// A-Z, 0-9 and the space are their own keys; any other character is
// whatever key has its code ("-" 0x2D is the Insert key, "{" 0x7B is F12,
// "ü" upper-cased is 0xDC, the backslash key of a US keyboard). The
// character is UTF-8; a byte that starts no UTF-8 character is taken as a
// code of that page itself. -1 for an empty character and one the page
// does not have.
int virtualKeyOfCharacter(const std::string& character);
