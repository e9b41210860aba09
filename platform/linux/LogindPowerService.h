#pragma once

#include "platform/PowerService.h"

class BusConnector;

// systemd-logind on the D-Bus system bus: PowerOff, Reboot and Suspend with
// the interactive flag set, so that a polkit agent may ask for a password
// where the policy wants one; a log-off finds the own session by the
// program's process id and ends it with TerminateSession. Every call is
// asynchronous; an error reply is logged on tallowick.power with the login
// manager's own words and reported as the request's outcome.
class LogindPowerService final : public PowerService
{
public:
    explicit LogindPowerService(BusConnector& systemBus)
        : m_systemBus(systemBus)
    {
    }

    void request(PowerRequest what, PowerOutcomeHandler onOutcome) override;

private:
    BusConnector& m_systemBus;
};
