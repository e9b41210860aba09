#pragma once

// The hotkey slots: a hotkey's index is its position in the watcher's
// table, in the order the settings loader registers them. Win + Q comes
// first, then the Shutdown page's four, the Compact Disk page's three, the
// Volume page's two and the applications in list order.
namespace HotkeySlot {

inline constexpr int ShowHide = 0;
inline constexpr int FirstPower = 1;
inline constexpr int PowerCount = 4;
inline constexpr int Eject = 5;
inline constexpr int CloseTray = 6;
inline constexpr int VideoCd = 7;
inline constexpr int CdCount = 3;
inline constexpr int VolumeUp = 8;
inline constexpr int VolumeDown = 9;
inline constexpr int VolumeCount = 2;
inline constexpr int FirstApplication = 10;

static_assert(Eject == FirstPower + PowerCount && VolumeUp == Eject + CdCount
    && FirstApplication == VolumeUp + VolumeCount);

constexpr int application(int n)
{
    return FirstApplication + n;
}
// The watcher's table counts its entries from 1.
constexpr int tableEntry(int slot)
{
    return slot + 1;
}

} // namespace HotkeySlot
