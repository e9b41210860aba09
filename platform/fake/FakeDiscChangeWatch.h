#pragma once

#include "platform/DiscChangeWatch.h"

// Reports a change when the test calls fire(), and only while watching;
// the report that a real watch makes after its start is also fire()'s.
class FakeDiscChangeWatch final : public DiscChangeWatch
{
public:
    void start(std::function<void()> changed) override
    {
        m_changed = std::move(changed);
        m_watching = true;
        ++m_starts;
    }
    void stop() override { m_watching = false; }
    bool isWatching() const override { return m_watching; }

    void fire()
    {
        if (m_watching && m_changed)
            m_changed();
    }
    int starts() const { return m_starts; }

private:
    std::function<void()> m_changed;
    bool m_watching = false;
    int m_starts = 0;
};
