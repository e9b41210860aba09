#pragma once

#include "platform/Autostart.h"

#include <vector>

// Records every call; enabled() is the state the last call left.
class FakeAutostart final : public Autostart
{
public:
    void SetRunAtStartup(bool enable) override { m_calls.push_back(enable); }

    const std::vector<bool>& calls() const { return m_calls; }
    bool enabled() const { return !m_calls.empty() && m_calls.back(); }

private:
    std::vector<bool> m_calls;
};
