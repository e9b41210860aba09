#include "volume/VolumeBars.h"

#include "controls/Twips.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double BarWidthTwips = 225;
constexpr double BarHeightTwips = 855;
constexpr double DesignLeftTwips = 600;
constexpr double DesignTopTwips = 6990;
// Bar 0's left edge, and the distance of the row's top above the window's
// bottom edge.
constexpr int RowLeftPixels = 40;
constexpr double RowRiseTwips = 2000;
// The pitch is 35 pixels on a window 12000 twips (800 pixels) wide.
constexpr double PitchPixels = 35;
constexpr double PitchWindowTwips = 12000;
constexpr int LevelPerBar = 5;

VolumeBar bar(double left, double top, bool outOfRange)
{
    return VolumeBar { static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
        Twips::toPixels(BarWidthTwips), Twips::toPixels(BarHeightTwips), outOfRange };
}

} // namespace

namespace VolumeBars {

VolumeBar designBar()
{
    return bar(DesignLeftTwips / Twips::perPixel, DesignTopTwips / Twips::perPixel, false);
}

std::vector<VolumeBar> forLevel(int level, int windowWidth, int windowHeight)
{
    const int count = (std::clamp(level, 0, 100) + LevelPerBar / 2) / LevelPerBar;
    const double top = (Twips::fromPixels(windowHeight) - RowRiseTwips) / Twips::perPixel;
    const double pitch = Twips::fromPixels(windowWidth) * PitchPixels / PitchWindowTwips;
    std::vector<VolumeBar> bars;
    for (int i = 0; i <= count; ++i)
        bars.push_back(bar(RowLeftPixels + i * pitch, top, i > lastInRangeBar));
    return bars;
}

} // namespace VolumeBars
