#pragma once

#include "hotkeys/HotKeyTimer.h"

#include <functional>

// Stands in for the watcher's timer: the test runs each tick by hand.
class FakeHotKeyTimer final : public HotKeyTimer
{
public:
    void setTickHandler(std::function<void()> tick) override { m_tick = std::move(tick); }
    void setRunning(bool running) override { m_running = running; }

    bool running() const { return m_running; }
    void fire()
    {
        if (m_tick)
            m_tick();
    }

private:
    std::function<void()> m_tick;
    bool m_running = false;
};
