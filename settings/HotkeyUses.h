#pragma once

#include "hotkeys/HotkeyConflicts.h"

#include <vector>

class StatusLine;
struct SettingsPages;

// Every hotkey as the pages show it, in the order the loader registers
// them (Win + Q first), each named by what it does; applications without a
// hotkey text are left out.
std::vector<HotkeyUse> HotkeyUses(const SettingsPages& pages);

// Once the hotkeys are loaded: the first one in use elsewhere is told on
// the status line.
void TellHotkeyConflicts(const HotkeyConflicts& conflicts, StatusLine& status);
