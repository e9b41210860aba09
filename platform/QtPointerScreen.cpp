/*
 * Takes the screen under the cursor, else the primary one; an empty rectangle when neither exists.
 */
#include "platform/QtPointerScreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

QRect QtPointerScreen::geometry() const
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
