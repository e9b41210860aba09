#include "hotkeys/HotkeyText.h"

#include "hotkeys/HotkeyTable.h"

ParsedHotkey ParseHotkeyText(const std::string& text)
{
    ParsedHotkey parsed;
    parsed.ctrl = text.find("Ctrl") != std::string::npos;
    parsed.alt = text.find("Alt") != std::string::npos;
    parsed.shift = text.find("Shift") != std::string::npos;
    parsed.win = text.find("Win") != std::string::npos;
    if (!text.empty()) {
        char last = text.back();
        if (last >= 'a' && last <= 'z')
            last = static_cast<char>(last - 'a' + 'A');
        parsed.character = std::string(1, last);
    }
    return parsed;
}

void RegisterHotkeyText(HotkeyTable& table, const std::string& text)
{
    const ParsedHotkey parsed = ParseHotkeyText(text);
    table.AddKeys(parsed.ctrl, parsed.alt, parsed.shift, parsed.win, parsed.character);
}
