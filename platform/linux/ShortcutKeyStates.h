#pragma once

#include "platform/KeyStateSource.h"
#include "platform/linux/EvdevKeyDecoder.h"
#include "platform/linux/KeyStateWords.h"

#include <set>
#include <string>

// The shortcut a hotkey asks the desktop for, written as the global
// shortcuts portal reads triggers: "CTRL+ALT+N", "LOGO+1".
std::string preferredTrigger(const HotkeyChord& chord);

// Key-state words from shortcut activations, which tell of whole hotkeys
// rather than keys: an activation puts the hotkey's character key and its
// modifiers down and pressed, each further activation while it is active
// (the desktop's auto-repeat) presses the character key again, and the
// deactivation lets them go. A modifier that another active hotkey also
// holds stays down.
class ShortcutKeyStates
{
public:
    ShortcutKeyStates();

    void activated(int index, const HotkeyChord& chord);
    void deactivated(int index);

    KeyStateWords& words() { return m_words; }

private:
    KeyStateWords m_words;
    EvdevKeyDecoder m_keys { m_words }; // one "keyboard" per active hotkey
    std::set<int> m_active;
};
