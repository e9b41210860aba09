/*
 * Qt's local time, and milliseconds since boot from GetTickCount64.
 */
#include "platform/windows/WindowsClock.h"

#include <windows.h>

QDateTime WindowsClock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

std::uint64_t WindowsClock::GetTickCount() const
{
    return ::GetTickCount64();
}
