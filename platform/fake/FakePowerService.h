#pragma once

#include "platform/PowerService.h"

#include <string>
#include <vector>

// Records every request by the name of the login manager's method.
class FakePowerService final : public PowerService
{
public:
    void powerOff() override { m_calls.emplace_back("PowerOff"); }
    void reboot() override { m_calls.emplace_back("Reboot"); }
    void terminateOwnSession() override { m_calls.emplace_back("TerminateSession"); }
    void suspend() override { m_calls.emplace_back("Suspend"); }

    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::vector<std::string> m_calls;
};
