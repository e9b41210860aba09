#include "platform/linux/SystemClock.h"

#include <ctime>

QTime SystemClock::currentTime() const
{
    return QTime::currentTime();
}

std::uint32_t SystemClock::GetTickCount() const
{
    timespec since {};
    clock_gettime(CLOCK_BOOTTIME, &since);
    const auto ms = static_cast<std::uint64_t>(since.tv_sec) * 1000u
        + static_cast<std::uint64_t>(since.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}
