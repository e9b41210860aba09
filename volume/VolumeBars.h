#pragma once

#include <vector>

// One bar of the volume display in pixels inside the display window.
struct VolumeBar
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Bars above 16 take the out-of-range colour.
    bool outOfRange = false;

    bool operator==(const VolumeBar&) const = default;
};

// Where the bars of the volume display stand: one bar per 5 % of volume
// after bar 0, in a row near the bottom left of the window, their pitch
// growing with the window's width.
namespace VolumeBars {

inline constexpr int maxBars = 21;
inline constexpr int lastInRangeBar = 16;

// Bar 0 where it stands when the window has just been made.
VolumeBar designBar();
// Bars 0 to level / 5 (rounded) for a window of that size in pixels; the
// level is taken as 0 to 100.
std::vector<VolumeBar> forLevel(int level, int windowWidth, int windowHeight);

} // namespace VolumeBars
