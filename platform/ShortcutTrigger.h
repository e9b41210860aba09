#pragma once

#include <string_view>

// Whether two shortcut triggers name the same keys, however a desktop spells
// them: "LOGO+Q", "Meta+Q" and "meta+q" are one trigger, and so are
// "CTRL+ALT+N" and "Alt+Ctrl+N". Triggers that cannot be read as modifiers
// and a key are compared as text, ignoring case.
bool sameTrigger(std::string_view first, std::string_view second);
