#pragma once

#include <optional>

// What a progress bar shows for a value: the fill's width in twips and the
// percentage. Both take the value itself against the span Max - Min, so with
// Min above 0 they are not the fraction of the range. The percentage is the
// nearest whole number, a tie going to the even neighbour. Nothing is drawn
// for a value above Max, nor for an empty or inverted range; a fill below
// zero width is drawn empty.
struct ProgressFigures
{
    double fillWidth = 0;
    long long percent = 0;

    static std::optional<ProgressFigures> of(int min, int max, int value, double fullWidth);
};
