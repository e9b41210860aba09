#include "hotkeys/HotkeyText.h"

#include "hotkeys/HotkeyTable.h"

namespace {

char upperCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The UTF-8 sequence that the lead byte c starts: its length in bytes; 1
// for an ASCII character and for a byte that starts none.
std::size_t sequenceLength(unsigned char c)
{
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    if (c >= 0xE0)
        return c <= 0xEF ? 3 : 1;
    return c >= 0xC2 ? 2 : 1;
}

// The text's last character: its last UTF-8 sequence, or its last byte
// when that ends none.
std::string lastCharacter(const std::string& text)
{
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    if (sequenceLength(static_cast<unsigned char>(text[start])) != text.size() - start)
        start = text.size() - 1;
    return text.substr(start);
}

} // namespace

ParsedHotkey ParseHotkeyText(const std::string& text)
{
    ParsedHotkey parsed;
    parsed.ctrl = text.find("Ctrl") != std::string::npos;
    parsed.alt = text.find("Alt") != std::string::npos;
    parsed.shift = text.find("Shift") != std::string::npos;
    parsed.win = text.find("Win") != std::string::npos;
    if (!text.empty()) {
        parsed.character = lastCharacter(text);
        parsed.character.front() = upperCase(parsed.character.front());
    }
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
