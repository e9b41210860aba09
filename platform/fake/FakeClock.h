#pragma once

#include "platform/Clock.h"

class FakeClock final : public Clock
{
public:
    QTime currentTime() const override { return m_time; }
    std::uint32_t GetTickCount() const override { return m_ticks; }

    void setTime(QTime time) { m_time = time; }
    void setTickCount(std::uint32_t ticks) { m_ticks = ticks; }

private:
    QTime m_time { 0, 0, 0 };
    std::uint32_t m_ticks = 0;
};
