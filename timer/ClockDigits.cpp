/*
 * Turns a time of day or an uptime into the digit strings the displays draw. Each field goes
 * through twoDigits, which keeps only its last two decimal digits, and the uptime is first split
 * from milliseconds into days, hours, minutes and seconds.
 */
#include "timer/ClockDigits.h"

namespace {

// The last two decimal digits, with a leading zero below ten.
std::string twoDigits(std::uint64_t value)
{
    const std::uint64_t lastTwo = value % 100;
    return { char('0' + lastTwo / 10), char('0' + lastTwo % 10) };
}

} // namespace

std::string TimeDigits(int hours, int minutes, int seconds)
{
    return twoDigits(std::uint64_t(hours)) + twoDigits(std::uint64_t(minutes))
        + twoDigits(std::uint64_t(seconds));
}

std::string UptimeDigits(std::uint64_t tickCount)
{
    std::uint64_t r = tickCount;
    // Example: 90061000 ms is one day, one hour, one minute and one second, so the result is
    // "01010101".
    const std::uint64_t days = r / 86400000u;
    r -= days * 86400000u;
    const std::uint64_t hours = r / 3600000u;
    r -= hours * 3600000u;
    const std::uint64_t minutes = r / 60000u;
    r -= minutes * 60000u;
    return twoDigits(days) + twoDigits(hours) + twoDigits(minutes) + twoDigits(r / 1000u);
}
