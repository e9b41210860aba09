#include "timer/ClockDisplays.h"

#include "platform/Clock.h"
#include "timer/ClockDigits.h"
#include "timer/TimerLogging.h"

namespace {

// Timers are not exact to the millisecond; looking a little after the
// boundary keeps a tick from landing just before it.
constexpr int pastTheBoundaryMs = 5;

} // namespace

int NextSecondDelay(int msIntoSecond)
{
    return 1000 - msIntoSecond + pastTheBoundaryMs;
}

DisplayReading ReadClock(const Clock& clock)
{
    const QTime now = clock.currentTime();
    DisplayReading reading { TimeDigits(now.hour(), now.minute(), now.second()),
        NextSecondDelay(now.msec()) };
    qCDebug(lcTimer) << "clock" << reading.digits.c_str();
    return reading;
}

DisplayReading ReadUptime(const Clock& clock)
{
    const std::uint64_t ticks = clock.GetTickCount();
    DisplayReading reading { UptimeDigits(ticks), NextSecondDelay(int(ticks % 1000u)) };
    qCDebug(lcTimer) << "uptime" << reading.digits.c_str();
    return reading;
}
