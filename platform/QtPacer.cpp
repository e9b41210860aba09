#include "platform/QtPacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void QtPacer::pause(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    // The pause waits in an event loop rather than asleep, so timers and
    // sockets (a key report among them) are served the moment they fire,
    // not when the pause is over. The user's input waits for the pump, as
    // it would after a sleep: a click lands between the steps of a long
    // operation, never inside one of its pauses.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtPacer::pumpEvents()
{
    QCoreApplication::processEvents();
}
