#pragma once

// Pause and event pump for long operations that let the user interface
// breathe between their steps (animations, countdowns). Tests replace it so
// nothing waits.
class Pacer
{
public:
    virtual ~Pacer() = default;

    // Waits this long while timers and sockets keep being served (a key
    // report ticks at once); the user's input waits for the next pump.
    virtual void pause(int milliseconds) = 0;
    // Serves every pending event once and returns.
    virtual void pumpEvents() = 0;
};
