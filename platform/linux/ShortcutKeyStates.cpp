#include "platform/linux/ShortcutKeyStates.h"

#include "platform/CharacterKey.h"
#include "platform/linux/KeysymVirtualKey.h"

#include <cctype>
#include <vector>

namespace {

// The virtual keys are the decoder's key codes here: code = virtual key,
// named through a map that gives each code its own number back.
EvdevKeyDecoder::KeyMap identityMap()
{
    EvdevKeyDecoder::KeyMap map {};
    for (std::size_t keycode = 8; keycode < map.size(); ++keycode)
        map[keycode] = static_cast<std::uint8_t>(keycode - 8);
    return map;
}

int characterKey(const HotkeyChord& chord)
{
    return virtualKeyOfCharacter(chord.character);
}

// The chord's modifiers in a fixed order, each followed by the separator.
std::string modifierWords(const HotkeyChord& chord, char separator)
{
    std::string words;
    for (const auto& [held, word] : { std::pair { chord.ctrl, "CTRL" }, std::pair { chord.alt, "ALT" },
             std::pair { chord.shift, "SHIFT" }, std::pair { chord.win, "LOGO" } })
        if (held)
            (words += word) += separator;
    return words;
}

} // namespace

std::string preferredTrigger(const HotkeyChord& chord)
{
    // The key the character stands for, by its name; a letter or digit, or
    // a character whose code no key has, by the character itself.
    const std::string name = keyNameOfVirtualKey(characterKey(chord));
    return modifierWords(chord, '+') + (name.empty() ? chord.character : name);
}

std::string shortcutId(const HotkeyChord& chord)
{
    std::string id = modifierWords(chord, '-');
    const int key = characterKey(chord);
    if (key == ' ') {
        id += "space";
    } else if (key > 0 && std::isalnum(key)) {
        id += static_cast<char>(key);
    } else {
        static const char digits[] = "0123456789ABCDEF";
        id += { 'x', digits[(key >> 4) & 15], digits[key & 15] };
    }
    return id;
}

ShortcutKeyStates::ShortcutKeyStates()
{
    m_keys.setKeyMap(identityMap());
}

void ShortcutKeyStates::activated(int index, const HotkeyChord& chord, std::uint64_t atMs)
{
    const int key = virtualKeyOfCharacter(chord.character);
    if (key < 0)
        return;
    const auto active = m_lastActivation.find(index);
    if (active != m_lastActivation.end()) {
        const bool repeat = atMs - active->second <= RepeatGapMs;
        active->second = atMs;
        if (repeat) {
            m_keys.keyEvent(index, key, EvdevKeyDecoder::repeatValue);
            return;
        }
        m_keys.removeDevice(index);
    }
    m_lastActivation[index] = atMs;
    press(index, chord);
}

void ShortcutKeyStates::press(int index, const HotkeyChord& chord)
{
    std::vector<int> modifiers;
    if (chord.ctrl)
        modifiers.push_back(VirtualKey::Control);
    if (chord.alt)
        modifiers.push_back(VirtualKey::Menu);
    if (chord.shift)
        modifiers.push_back(VirtualKey::Shift);
    if (chord.win)
        modifiers.push_back(VirtualKey::LeftWin);
    for (int modifier : modifiers)
        m_keys.keyEvent(index, modifier, EvdevKeyDecoder::pressValue);
    m_keys.keyEvent(index, characterKey(chord), EvdevKeyDecoder::pressValue);
}

void ShortcutKeyStates::deactivated(int index)
{
    if (m_lastActivation.erase(index))
        m_keys.removeDevice(index);
}

void ShortcutKeyStates::deactivateAll()
{
    while (!m_lastActivation.empty())
        deactivated(m_lastActivation.begin()->first);
}
