#include "platform/linux/ShortcutKeyStates.h"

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
    return chord.character.empty() ? -1 : static_cast<unsigned char>(chord.character.front());
}

} // namespace

std::string preferredTrigger(const HotkeyChord& chord)
{
    std::string trigger;
    if (chord.ctrl)
        trigger += "CTRL+";
    if (chord.alt)
        trigger += "ALT+";
    if (chord.shift)
        trigger += "SHIFT+";
    if (chord.win)
        trigger += "LOGO+";
    return trigger + (chord.character == " " ? std::string("space") : chord.character.substr(0, 1));
}

ShortcutKeyStates::ShortcutKeyStates()
{
    m_keys.setKeyMap(identityMap());
}

void ShortcutKeyStates::activated(int index, const HotkeyChord& chord)
{
    const int key = characterKey(chord);
    if (key < 0)
        return;
    if (!m_active.insert(index).second) {
        m_keys.keyEvent(index, key, EvdevKeyDecoder::repeatValue);
        return;
    }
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
    m_keys.keyEvent(index, key, EvdevKeyDecoder::pressValue);
}

void ShortcutKeyStates::deactivated(int index)
{
    if (m_active.erase(index))
        m_keys.removeDevice(index);
}
