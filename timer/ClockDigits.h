#pragma once

#include <cstdint>
#include <string>

// The digits that the clock and uptime displays draw, two per field.

// HHMMSS, hours 0 to 23.
std::string TimeDigits(int hours, int minutes, int seconds);

// DDHHMMSS from milliseconds since start; the days keep their last two
// digits (120 days read 20).
std::string UptimeDigits(std::uint64_t tickCount);
