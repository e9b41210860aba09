#pragma once

#include <QSize>

class QWidget;

// The size in pixels of the screen that shows the given window.
class ScreenSize
{
public:
    virtual ~ScreenSize() = default;
    virtual QSize pixels(const QWidget& window) const = 0;
};
