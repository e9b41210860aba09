#include "controls/WindowOps.h"

#include <QPoint>
#include <QWidget>
#include <QWindow>

void QtWindowOps::moveWindow(QWidget& window, QPoint topLeft)
{
    window.move(topLeft);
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
