#include "controls/WindowOps.h"

#include <QWidget>
#include <QWindow>

void QtWindowOps::startMove(QWidget& window)
{
    if (QWindow* handle = window.windowHandle())
        handle->startSystemMove();
}

void QtWindowOps::setTopmost(QWidget& window, bool topmost)
{
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        window.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
        return;
    }
    // A created window changes its state in place; QWidget::setWindowFlag
    // would hide and recreate it.
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    window.overrideWindowFlags(flags);
    handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}
