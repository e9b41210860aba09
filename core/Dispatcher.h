#pragma once

#include "core/DispatchTargets.h"

#include <functional>
#include <optional>
#include <string>

// Maps the watcher's hotkey indices to their actions. It keeps no state:
// every press reads the pages as they are at that moment. Each step runs on
// its own, so a failing action never stops the steps after it.
class Dispatcher
{
public:
    // pumpEvents lets pending window events run once (after the warning
    // window was opened).
    Dispatcher(DispatchTargets targets, std::function<void()> pumpEvents);

    // The hotkey of a slot (hotkeys/HotkeySlots.h) was pressed.
    void pressed(int slot);
    // It repeats while held: acts for the two volume keys only.
    void repeated(int slot);

    // The volume step text as a 16-bit integer, fractions rounded half to
    // even; nothing when the text is not a number or out of range.
    static std::optional<int> volumeStep(const std::string& text);

private:
    void runAction(int slot);
    void powerHotkey(PowerAction action);
    void cdHotkey(int slot);
    void volumeHotkey(bool up);
    void applicationHotkey(int n);

    DispatchTargets m_targets;
    std::function<void()> m_pumpEvents;
};
