#pragma once

#include <QRect>

// The screen an on-screen display appears on: the one that holds the mouse
// pointer, or the primary screen when that is unknown.
class PointerScreen
{
public:
    virtual ~PointerScreen() = default;
    // Its geometry in pixels of the virtual desktop.
    virtual QRect geometry() const = 0;
};
