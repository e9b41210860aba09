#include "platform/linux/SystemClock.h"

#include <ctime>

QDateTime SystemClock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

std::uint64_t SystemClock::GetTickCount() const
{
    timespec since {};
    clock_gettime(CLOCK_BOOTTIME, &since);
    return static_cast<std::uint64_t>(since.tv_sec) * 1000u
        + static_cast<std::uint64_t>(since.tv_nsec) / 1000000u;
}
