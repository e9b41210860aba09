#pragma once

#include <string>

class Clock;

// What a digit display shows now, and when to look again: a few
// milliseconds past the moment its seconds digit next changes, so the
// display follows the second without lagging behind it or skipping one.
struct DisplayReading
{
    std::string digits;
    int nextChangeMs = 0;
};

// Milliseconds from a moment msIntoSecond past a second boundary until just
// after the next one.
int NextSecondDelay(int msIntoSecond);

// The clock on the Timer page: the local time of day as HHMMSS.
DisplayReading ReadClock(const Clock& clock);
// The About page's uptime: the time since start as DDHHMMSS.
DisplayReading ReadUptime(const Clock& clock);
