#pragma once

// The outside test of the controls' hover tracking: a movement report at
// (x, y), relative to the element that reports it, against the control's
// width and height, all in twips. The edges themselves count as inside.
namespace Hover {

inline bool isOutside(double x, double y, double width, double height)
{
    return x < 0 || y < 0 || x > width || y > height;
}

} // namespace Hover
