#pragma once

#include <array>
#include <string_view>

// The four power actions, in the order of their hotkeys on the Shutdown
// page and of their pictures.
enum class PowerAction { Shutdown, Reboot, Logoff, Standby };

inline constexpr std::array<PowerAction, 4> AllPowerActions { PowerAction::Shutdown, PowerAction::Reboot,
    PowerAction::Logoff, PowerAction::Standby };

// The action's name as the warning window and the timer spell it.
constexpr std::string_view PowerActionName(PowerAction action)
{
    switch (action) {
    case PowerAction::Shutdown:
        return "Shutdown";
    case PowerAction::Reboot:
        return "Reboot";
    case PowerAction::Logoff:
        return "Logoff";
    case PowerAction::Standby:
        return "Standby";
    }
    return {};
}
