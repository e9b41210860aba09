#include "hotkeys/HotkeyText.h"

#include "hotkeys/HotkeyTable.h"

namespace {

char upperCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

ParsedHotkey ParseHotkeyText(const std::string& text)
{
    ParsedHotkey parsed;
    parsed.ctrl = text.find("Ctrl") != std::string::npos;
    parsed.alt = text.find("Alt") != std::string::npos;
    parsed.shift = text.find("Shift") != std::string::npos;
    parsed.win = text.find("Win") != std::string::npos;
    if (!text.empty())
        parsed.character = std::string(1, upperCase(text.back()));
    return parsed;
}

std::string ComposeHotkeyText(bool ctrl, bool alt, bool shift, bool win, const std::string& character)
{
    std::string text;
    if (ctrl)
        text += "Ctrl + ";
    if (alt)
        text += "Alt + ";
    if (shift)
        text += "Shift + ";
    if (win)
        text += "Win + ";
    for (const char c : character)
        text += upperCase(c);
    return text;
}

void RegisterHotkeyText(HotkeyTable& table, const std::string& text)
{
    const ParsedHotkey parsed = ParseHotkeyText(text);
    table.AddKeys(parsed.ctrl, parsed.alt, parsed.shift, parsed.win, parsed.character);
}
