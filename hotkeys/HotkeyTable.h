#pragma once

#include <string>

// The watcher's key table as its users see it: the settings loader and the
// application list append entries, the list removes them, the loader
// switches polling on. Entry positions are 1-based; the hotkey index that
// the events carry is the position minus 1.
class HotkeyTable
{
public:
    virtual ~HotkeyTable() = default;

    virtual void AddKeys(bool bCtrl, bool bAlt, bool bShift, bool bWin, const std::string& sChar) = 0;
    // intKeyIndex is the 1-based position (hotkey index + 1).
    virtual void RemoveKey(int intKeyIndex) = 0;
    virtual void setEnable(bool enable) = 0;
};
