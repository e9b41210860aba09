#pragma once

#include "platform/PowerService.h"

#include <string>
#include <utility>
#include <vector>

// Records every request by the name of the login manager's method and
// answers it at once with the outcome set, or keeps it for answer() when
// answers are held back.
class FakePowerService final : public PowerService
{
public:
    void request(PowerRequest what, PowerOutcomeHandler onOutcome) override
    {
        m_calls.emplace_back(methodName(what));
        if (m_holdAnswers)
            m_waiting.push_back(std::move(onOutcome));
        else if (onOutcome)
            onOutcome(m_outcome);
    }

    const std::vector<std::string>& calls() const { return m_calls; }
    void setOutcome(PowerOutcome outcome) { m_outcome = outcome; }
    void holdAnswers() { m_holdAnswers = true; }
    // Answers the oldest request still waiting; false when none waits.
    bool answer(PowerOutcome outcome)
    {
        if (m_waiting.empty())
            return false;
        PowerOutcomeHandler handler = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        if (handler)
            handler(outcome);
        return true;
    }

private:
    static const char* methodName(PowerRequest what)
    {
        switch (what) {
        case PowerRequest::PowerOff:
            return "PowerOff";
        case PowerRequest::Reboot:
            return "Reboot";
        case PowerRequest::LogOff:
            return "TerminateSession";
        case PowerRequest::Suspend:
            return "Suspend";
        }
        return "";
    }

    std::vector<std::string> m_calls;
    PowerOutcome m_outcome = PowerOutcome::Started;
    bool m_holdAnswers = false;
    std::vector<PowerOutcomeHandler> m_waiting;
};
