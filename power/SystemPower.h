#pragma once

#include "power/PowerActions.h"

#include <functional>
#include <string>
#include <utility>

class PowerService;

// DoPowerAction shuts the computer down, restarts it, ends the user's
// session or suspends it. The request goes to the system's power service
// and DoPowerAction returns at once; when the service later says the action
// did not start, the cause is logged and handed to the status report, so a
// refused action never looks as if it ran.
class SystemPower final : public PowerActions
{
public:
    using StatusReport = std::function<void(const std::string& text)>;

    explicit SystemPower(PowerService& service, StatusReport report = {})
        : m_service(service)
        , m_report(std::move(report))
    {
    }
    SystemPower(const SystemPower&) = delete;
    SystemPower& operator=(const SystemPower&) = delete;

    void DoPowerAction(PowerAction action) override;

private:
    PowerService& m_service;
    StatusReport m_report;
};
