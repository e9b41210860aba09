#pragma once

#include "hotkeys/HotKeyTimer.h"

#include <functional>
#include <vector>

// Stands in for the watcher's timer: the test runs each tick by hand.
class FakeHotKeyTimer final : public HotKeyTimer
{
public:
    void setTickHandler(std::function<void()> tick) override { m_tick = std::move(tick); }
    void setRunning(bool running) override { m_running = running; }
    void tickAfter(std::uint32_t milliseconds) override { m_laterTicks.push_back(milliseconds); }

    bool running() const { return m_running; }
    // Every tickAfter wish, in order.
    const std::vector<std::uint32_t>& laterTicks() const { return m_laterTicks; }
    void fire()
    {
        if (m_tick)
            m_tick();
    }

private:
    std::function<void()> m_tick;
    bool m_running = false;
    std::vector<std::uint32_t> m_laterTicks;
};
