#pragma once

#include "platform/Pacer.h"

#include <functional>
#include <vector>

// Never waits; records the pauses and can run a probe at every pause and
// every event pump, so a test can look at the state (or act, as the user
// would) between the steps of a long operation, or serve real events where
// the operation pumps them.
class FakePacer final : public Pacer
{
public:
    void pause(int milliseconds) override
    {
        m_pauses.push_back(milliseconds);
        if (m_onPause)
            m_onPause();
    }
    void pumpEvents() override
    {
        ++m_pumps;
        if (m_onPump)
            m_onPump();
    }

    void setOnPause(std::function<void()> probe) { m_onPause = std::move(probe); }
    void setOnPump(std::function<void()> probe) { m_onPump = std::move(probe); }
    const std::vector<int>& pauses() const { return m_pauses; }
    int pumps() const { return m_pumps; }

private:
    std::vector<int> m_pauses;
    int m_pumps = 0;
    std::function<void()> m_onPause;
    std::function<void()> m_onPump;
};
