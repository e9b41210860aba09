#pragma once

#include "platform/Clock.h"

// Local time, and the time since the system started (GetTickCount64:
// 64 bits, time asleep included).
class WindowsClock final : public Clock
{
public:
    QDateTime currentDateTime() const override;
    std::uint64_t GetTickCount() const override;
};
