/*
 * Gives the fill width and percentage of a value, rounding the percentage to nearest with ties to
 * even and then restoring the caller's rounding mode: 25 of 0 to 200 is 12.5, giving 12.
 */
#include "controls/ProgressFigures.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

std::optional<ProgressFigures> ProgressFigures::of(int min, int max, int value, double fullWidth)
{
    if (max < value || max <= min)
        return std::nullopt;
    const double span = static_cast<double>(max) - static_cast<double>(min);
    const int previousRounding = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double percent = std::nearbyint(static_cast<double>(value) * 100.0 / span);
    std::fesetround(previousRounding);
    return ProgressFigures { std::max(0.0, fullWidth * value / span), static_cast<long long>(percent) };
}
