#pragma once

#include "platform/PowerService.h"

// systemd-logind on the D-Bus system bus: PowerOff, Reboot and Suspend with
// the interactive flag set, so that a polkit agent may ask for a password
// where the policy wants one; the own session is found by the program's
// process id and ended with TerminateSession. Every call is asynchronous;
// its error reply is logged on tallowick.power.
class LogindPowerService final : public PowerService
{
public:
    void powerOff() override;
    void reboot() override;
    void terminateOwnSession() override;
    void suspend() override;
};
