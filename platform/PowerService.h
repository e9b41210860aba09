#pragma once

#include <memory>

// The system's power and session services. Each call asks for its action
// and returns without waiting for the answer; the system (and its
// permission policy, which may ask the user for a password) decides
// whether the action happens. A refusal or a missing service is logged,
// never shown.
class PowerService
{
public:
    virtual ~PowerService() = default;

    virtual void powerOff() = 0;
    virtual void reboot() = 0;
    // Ends the user session that this program runs in.
    virtual void terminateOwnSession() = 0;
    virtual void suspend() = 0;
};

// The login manager on the system bus.
std::unique_ptr<PowerService> createPowerService();
