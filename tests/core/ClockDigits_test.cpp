/*
 * Checks the digit strings of the clock: a time of day as six digits, and an uptime given in
 * 32-bit millisecond ticks as days, hours, minutes and seconds, two digits each, past 2^31 and
 * across the 32-bit wrap.
 */
#include "core/ClockDigits.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t day = 86400000u;

TEST(ClockDigits, TimeOfDayIsSixDigits)
{
    EXPECT_EQ(TimeDigits(13, 5, 9), "130509");
    EXPECT_EQ(TimeDigits(0, 0, 0), "000000");
    EXPECT_EQ(TimeDigits(23, 59, 59), "235959");
}

struct UptimeCase
{
    std::uint32_t ticks;
    const char* digits;
};

class Uptime : public testing::TestWithParam<UptimeCase>
{
};

TEST_P(Uptime, IsDaysHoursMinutesSecondsTwoDigitsEach)
{
    EXPECT_EQ(UptimeDigits(GetParam().ticks), GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(Cases, Uptime,
    testing::Values(UptimeCase { 0, "00000000" },
        UptimeCase { day + ((2 * 60 + 3) * 60 + 4) * 1000u + 999u, "01020304" },
        // Above 2^31 milliseconds the count stays positive.
        UptimeCase { 30 * day, "30000000" },
        // Just before the 32-bit count wraps, and just after.
        UptimeCase { 0xFFFFFFFFu, "49170247" }, UptimeCase { 0xFFFFFFFFu + 1001u, "00000001" }));

} // namespace
