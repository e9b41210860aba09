#include "platform/QtPacer.h"

#include <QCoreApplication>
#include <QThread>

void QtPacer::pause(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtPacer::pumpEvents()
{
    QCoreApplication::processEvents();
}
