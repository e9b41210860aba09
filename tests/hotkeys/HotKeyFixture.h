#pragma once

#include "hotkeys/HotKeyTimer.h"

#include <functional>
#include <vector>

// Stands in for the watcher's timer: ticks are run by the test, pauses and
// event pumps are recorded, and a pump can run test code as the real event
// pump would run other window events.
class FakeHotKeyTimer final : public HotKeyTimer
{
public:
    void setTickHandler(std::function<void()> tick) override { m_tick = std::move(tick); }
    void setRunning(bool running) override { m_running = running; }
    void pause(int milliseconds) override { m_pauses.push_back(milliseconds); }
    void pumpEvents() override
    {
        ++m_pumps;
        if (m_onPump)
            m_onPump();
    }

    bool running() const { return m_running; }
    void fire()
    {
        if (m_tick)
            m_tick();
    }
    const std::vector<int>& pauses() const { return m_pauses; }
    int pumps() const { return m_pumps; }
    void setOnPump(std::function<void()> onPump) { m_onPump = std::move(onPump); }

private:
    std::function<void()> m_tick;
    std::function<void()> m_onPump;
    std::vector<int> m_pauses;
    int m_pumps = 0;
    bool m_running = false;
};
