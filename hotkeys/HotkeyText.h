#pragma once

#include <string>

class HotkeyTable;

// A hotkey text such as "Ctrl + Alt + Z" taken apart. Parsing never fails:
// each modifier word counts when it occurs anywhere in the text (case
// sensitive), and the character is the text's last character upper-cased.
struct ParsedHotkey
{
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool win = false;
    std::string character;
};

ParsedHotkey ParseHotkeyText(const std::string& text);

// Appends exactly one watcher entry for the text, whatever it holds.
void RegisterHotkeyText(HotkeyTable& table, const std::string& text);
