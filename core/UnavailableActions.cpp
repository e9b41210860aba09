/*
 * Logs each unavailable hotkey action at debug level and changes nothing.
 */
#include "core/UnavailableActions.h"

#include "core/Logging.h"

void UnavailableActions::SetCDDoor(bool open)
{
    qCDebug(lcCore) << "CD tray" << (open ? "open" : "close") << "is not available";
}

void UnavailableActions::PlayVideoCD()
{
    qCDebug(lcCore) << "video CD play is not available";
}

void UnavailableActions::StepVolume(bool up, int step)
{
    // A step down is logged negated, so a step of 5 down shows -5.
    qCDebug(lcCore) << "volume step" << (up ? step : -step) << "is not available";
}
