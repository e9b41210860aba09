#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The screen as the program's windows see it.
class ScreenSize
{
public:
    virtual ~ScreenSize() = default;
    // The size in pixels of the screen that shows the given window.
    virtual QSize pixels(const QWidget& window) const = 0;
    // Where the program's windows open, in global pixels: the part of the
    // primary screen that panels leave free. One screen at 0, 0 by default.
    virtual QRect area(const QWidget& window) const { return QRect(QPoint(0, 0), pixels(window)); }
};
