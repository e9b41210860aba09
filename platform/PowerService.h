#pragma once

#include <functional>
#include <memory>

// What the system's power and session services were asked for.
enum class PowerRequest { PowerOff, Reboot, LogOff, Suspend };

// How a request ended. Started: a service took it on (the system may still
// stop it later, as a program that objects to a log-off may).
enum class PowerOutcome { Started, NotAllowed, NoService, Failed };

using PowerOutcomeHandler = std::function<void(PowerOutcome)>;

// The system's power and session services. A request returns at once and
// never waits for a bus or a service; its outcome is handed to the handler
// later, on the thread that asked, exactly once. The system (and its
// permission policy, which may ask the user for a password) decides whether
// the action happens.
class PowerService
{
public:
    virtual ~PowerService() = default;

    virtual void request(PowerRequest what, PowerOutcomeHandler onOutcome) = 0;
};
