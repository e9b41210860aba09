#pragma once

#include "platform/Clock.h"

// A clock that stands still until a test sets or advances it.
class FakeClock final : public Clock
{
public:
    QDateTime currentDateTime() const override { return m_now; }
    std::uint64_t GetTickCount() const override { return m_ticks; }

    void setDateTime(const QDateTime& now) { m_now = now; }
    // Keeps the date.
    void setTime(QTime time) { m_now = QDateTime(m_now.date(), time); }
    // Moves the time of day and the tick count on together.
    void advance(std::uint64_t ms)
    {
        m_now = m_now.addMSecs(static_cast<qint64>(ms));
        m_ticks += ms;
    }
    void setTickCount(std::uint64_t ticks) { m_ticks = ticks; }

private:
    QDateTime m_now { QDate(2026, 3, 2), QTime(0, 0, 0) };
    std::uint64_t m_ticks = 0;
};
