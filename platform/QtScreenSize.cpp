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
