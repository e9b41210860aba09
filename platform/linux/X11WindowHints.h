#pragma once

#include "platform/WindowHints.h"

// The hints as _NET_WM_STATE atoms on the X window, set before it is mapped
// (the toolkit keeps atoms it does not manage itself when it maps). Without
// an X connection (the offscreen platform) nothing is done.
class X11WindowHints final : public WindowHints
{
public:
    void keepOffTaskbarAndPager(QWidget& window) override;
    void fillUnpaintedWith(QWidget& window, const QColor& colour) override;
};
