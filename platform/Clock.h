#pragma once

#include <QDateTime>
#include <QTime>

#include <cstdint>

// The local date and time, and the time since the system started.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime currentDateTime() const = 0;
    QTime currentTime() const { return currentDateTime().time(); }
    // Milliseconds since the system started, the time spent suspended
    // included. 64 bits wide, so it never wraps.
    virtual std::uint64_t GetTickCount() const = 0;
};
