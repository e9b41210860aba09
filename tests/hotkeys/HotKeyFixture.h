#pragma once

#include "hotkeys/HotKeyTimer.h"

#include <functional>

// Stands in for the watcher's timer: the test runs each tick by hand.
class FakeHotKeyTimer final : public HotKeyTimer
{
public:
    void setTickHandler(std::function<void()> tick) override { m_tick = std::move(tick); }
    void setRunning(bool running) override { m_running = running; }
    void holdTicks(bool hold) override { m_held = hold; }

    bool running() const { return m_running; }
    bool held() const { return m_held; }
    void fire()
    {
        if (m_tick)
            m_tick();
    }

private:
    std::function<void()> m_tick;
    bool m_running = false;
    bool m_held = false;
};
