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

    void HotKeyPressed(int intKeyIndex);
    // Acts for the two volume keys only.
    void HotKeyPressedRepeatedly(int intKeyIndex);

    // The volume step text as a 16-bit integer, fractions rounded half to
    // even; nothing when the text is not a number or out of range.
    static std::optional<int> volumeStep(const std::string& text);

private:
    void runAction(int intKeyIndex);
    void powerHotkey(PowerAction action);
    void cdHotkey(int intKeyIndex);
    void volumeHotkey(bool up);
    void applicationHotkey(int n);

    DispatchTargets m_targets;
    std::function<void()> m_pumpEvents;
};
