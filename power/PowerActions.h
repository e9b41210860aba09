#pragma once

#include "power/PowerAction.h"

// Carries out a power action at once, without a warning. May throw.
class PowerActions
{
public:
    virtual ~PowerActions() = default;
    virtual void DoPowerAction(PowerAction action) = 0;
};

// The warning window: opens for the action, counts down and then carries
// it out, unless the user cancels. The count is shorter for a hotkey than
// for the timer. May throw.
class ShutdownWarning
{
public:
    virtual ~ShutdownWarning() = default;
    virtual void open(PowerAction action, bool hotKeyShutdown) = 0;
};
