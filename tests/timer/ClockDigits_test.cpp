/*
 * Checks the digit strings of the clock and uptime displays and how long each display waits before
 * reading again. TimeDigits and UptimeDigits format values. ReadClock and ReadUptime read a
 * FakeClock and return the digits together with nextChangeMs. NextSecondDelay gives the wait from
 * a millisecond within the current second.
 */
#include "timer/ClockDigits.h"

#include "platform/fake/FakeClock.h"
#include "timer/ClockDisplays.h"

#include <gtest/gtest.h>

namespace {

// Milliseconds in one day.
constexpr std::uint64_t day = 86400000u;

TEST(ClockDigits, TimeOfDayIsSixDigits)
{
    EXPECT_EQ(TimeDigits(13, 5, 9), "130509");
    EXPECT_EQ(TimeDigits(0, 0, 0), "000000");
    EXPECT_EQ(TimeDigits(23, 59, 59), "235959");
}

struct UptimeCase
{
    std::uint64_t ticks;
    const char* digits;
};

class Uptime : public testing::TestWithParam<UptimeCase>
{
};

TEST_P(Uptime, IsDaysHoursMinutesSecondsTwoDigitsEach)
{
    EXPECT_EQ(UptimeDigits(GetParam().ticks), GetParam().digits);
}

// The milliseconds are dropped: 999 extra still shows 04 seconds. 0xFFFFFFFF ms is 49 days plus
// 61367.295 s, which is 17 h 2 min 47 s, so "49170247". 1001 ms more gives 48 s.
INSTANTIATE_TEST_SUITE_P(Cases, Uptime,
    testing::Values(UptimeCase { 0, "00000000" },
        UptimeCase { day + ((2 * 60 + 3) * 60 + 4) * 1000u + 999u, "01020304" },
        // Above 2^31 milliseconds the count stays positive.
        UptimeCase { 30 * day, "30000000" },
        // Around 2^32 milliseconds (49.7 days) the count goes on instead of
        // starting again from zero.
        UptimeCase { 0xFFFFFFFFu, "49170247" },
        UptimeCase { std::uint64_t { 0xFFFFFFFFu } + 1001u, "49170248" }, UptimeCase { 50 * day, "50000000" },
        // The days keep their last two digits.
        UptimeCase { 120 * day + 59999u, "20000059" }, UptimeCase { 99 * day + day - 1, "99235959" },
        UptimeCase { 100 * day, "00000000" }));

TEST(ClockDisplays, ClockReadsTheLocalTimeAndLooksAgainJustAfterTheNextSecond)
{
    FakeClock clock;
    clock.setTime(QTime(13, 5, 9, 250));
    DisplayReading reading = ReadClock(clock);
    EXPECT_EQ(reading.digits, "130509");
    // At 13:05:09.250 the next second is 750 ms away, and the delay may overshoot it by up to 10
    // ms.
    EXPECT_GE(reading.nextChangeMs, 750);
    EXPECT_LE(reading.nextChangeMs, 760);

    clock.setTime(QTime(0, 0, 0));
    reading = ReadClock(clock);
    EXPECT_EQ(reading.digits, "000000");
    // On an exact boundary the wait runs to the following boundary, not the one just reached.
    EXPECT_GT(reading.nextChangeMs, 1000);
    EXPECT_LE(reading.nextChangeMs, 1010);
}

TEST(ClockDisplays, EveryDelayEndsJustPastASecondBoundary)
{
    for (int ms = 0; ms < 1000; ++ms) {
        // For every start in the second, the wait ends 1 to 10 ms after the next boundary.
        const int end = ms + NextSecondDelay(ms);
        EXPECT_GT(end, 1000) << ms;
        EXPECT_LE(end, 1010) << ms;
    }
}

TEST(ClockDisplays, UptimeFollowsTheBootClocksOwnSeconds)
{
    FakeClock clock;
    // This is 990 ms into the fifth second of the uptime, so the next change is 10 ms away.
    clock.setTickCount(day + ((2 * 60 + 3) * 60 + 4) * 1000u + 990u);
    const DisplayReading reading = ReadUptime(clock);
    EXPECT_EQ(reading.digits, "01020304");
    // Ten milliseconds before the uptime reaches 5 s, whatever the wall
    // clock's millisecond.
    EXPECT_GE(reading.nextChangeMs, 10);
    EXPECT_LE(reading.nextChangeMs, 20);
}

} // namespace
