#pragma once

#include <cmath>

// Layout figures are in twips; the screen works in pixels at 15 twips per
// pixel (Qt applies the screen's scale factor on top).
namespace Twips {

inline constexpr double perPixel = 15.0;

inline int toPixels(double twips) { return static_cast<int>(std::lround(twips / perPixel)); }
inline double fromPixels(double pixels) { return pixels * perPixel; }

} // namespace Twips
