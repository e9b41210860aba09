#pragma once

#include <string>

class HotkeyTable;

// A hotkey text such as "Ctrl + Alt + Z" taken apart. Parsing never fails:
// each modifier word counts when it occurs anywhere in the text (case
// sensitive), and the character is the text's last character (UTF-8; a
// stray byte counts as one) with a-z upper-cased.
struct ParsedHotkey
{
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool win = false;
    std::string character;
};

ParsedHotkey ParseHotkeyText(const std::string& text);

// The hotkey text of the dialog's choices: the ticked modifiers in the order
// Ctrl, Alt, Shift, Win, each followed by " + ", then the character
// upper-cased. Without a character the modifier part stands alone.
std::string ComposeHotkeyText(bool ctrl, bool alt, bool shift, bool win, const std::string& character);

// Appends exactly one watcher entry for the text, whatever it holds.
void RegisterHotkeyText(HotkeyTable& table, const std::string& text);
