#pragma once

#include <QTime>

#include <cstdint>

// The time of day and the time since the system started.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QTime currentTime() const = 0;
    // Milliseconds since the system started, wrapping at 2^32.
    virtual std::uint32_t GetTickCount() const = 0;
};
