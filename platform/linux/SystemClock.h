#pragma once

#include "platform/Clock.h"

// Local time of day, and the boot time (suspend included).
class SystemClock final : public Clock
{
public:
    QTime currentTime() const override;
    std::uint32_t GetTickCount() const override;
};
