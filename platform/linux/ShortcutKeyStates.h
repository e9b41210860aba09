#pragma once

#include "platform/KeyStateSource.h"
#include "platform/linux/EvdevKeyDecoder.h"
#include "platform/linux/KeyStateWords.h"

#include <cstdint>
#include <map>
#include <string>

// The shortcut a hotkey asks the desktop for, written as the global
// shortcuts portal reads triggers: "CTRL+ALT+N", "LOGO+1".
std::string preferredTrigger(const HotkeyChord& chord);
// The shortcut's id: its trigger in letters, digits and '-' ("CTRL-ALT-N",
// "LOGO-x2D" for Win + '-'). A desktop keeps the key it gave an id (Plasma
// keeps it even after the session ends, against a later preferred trigger),
// so a hotkey given another combination gets a new id and its own key.
std::string shortcutId(const HotkeyChord& chord);

// Key-state words from shortcut activations, which tell of whole hotkeys
// rather than keys: an activation puts the hotkey's character key and its
// modifiers down and pressed, and the deactivation lets them go. A modifier
// that another active hotkey also holds stays down.
// A desktop repeats a held shortcut as further activations in quick
// succession: those press the character key again. An activation after a
// longer gap, with no deactivation between (a launcher or gesture tool
// invoking the shortcut sends none), is a new press: the hotkey is let go
// and pressed anew, so nothing stays held.
class ShortcutKeyStates
{
public:
    // Longer than a desktop's delay before its first repeat.
    static constexpr std::uint64_t RepeatGapMs = 1000;

    ShortcutKeyStates();

    // atMs: a steady clock's milliseconds when the activation arrived.
    void activated(int index, const HotkeyChord& chord, std::uint64_t atMs);
    void deactivated(int index);
    void deactivateAll();

    KeyStateWords& words() { return m_words; }

private:
    void press(int index, const HotkeyChord& chord);

    KeyStateWords m_words;
    EvdevKeyDecoder m_keys { m_words }; // one "keyboard" per active hotkey
    std::map<int, std::uint64_t> m_lastActivation; // per active hotkey
};
