#pragma once

#include "power/PowerActions.h"

class PowerService;
class StatusLine;

// DoPowerAction shuts the computer down, restarts it, ends the user's
// session or suspends it. The request goes to the system's power service
// and DoPowerAction returns at once; when the service later says the action
// did not start, the cause is logged and shown on the status line, so a
// refused action never looks as if it ran.
class SystemPower final : public PowerActions
{
public:
    SystemPower(PowerService& service, StatusLine& status)
        : m_service(service)
        , m_status(status)
    {
    }
    SystemPower(const SystemPower&) = delete;
    SystemPower& operator=(const SystemPower&) = delete;

    void DoPowerAction(PowerAction action) override;

private:
    PowerService& m_service;
    StatusLine& m_status;
};
