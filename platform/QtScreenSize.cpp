/*
 * Takes the pixel size from the window's own screen and the open area from the primary screen.
 */
#include "platform/QtScreenSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QSize QtScreenSize::pixels(const QWidget& window) const
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

QRect QtScreenSize::area(const QWidget& window) const
{
    // With no primary screen, the base class answers: a rectangle of pixels() at 0, 0.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        return primary->availableGeometry();
    return ScreenSize::area(window);
}
