#pragma once

#include "platform/Clock.h"

// Local time, and the boot time (suspend included).
class SystemClock final : public Clock
{
public:
    QDateTime currentDateTime() const override;
    std::uint64_t GetTickCount() const override;
};
