#include "timer/ClockDigits.h"

namespace {

std::string twoDigits(std::uint64_t value)
{
    std::string text = std::to_string(value);
    if (text.size() == 1)
        text.insert(0, "0");
    return text.substr(text.size() - 2);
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
    const std::uint64_t days = r / 86400000u;
    r -= days * 86400000u;
    const std::uint64_t hours = r / 3600000u;
    r -= hours * 3600000u;
    const std::uint64_t minutes = r / 60000u;
    r -= minutes * 60000u;
    return twoDigits(days) + twoDigits(hours) + twoDigits(minutes) + twoDigits(r / 1000u);
}
