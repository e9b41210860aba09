#include "core/UnavailableActions.h"

#include "core/Logging.h"

void UnavailableActions::DoPowerAction(int powerActionIndex)
{
    qCDebug(lcCore) << "power action" << powerActionIndex << "is not available";
}

void UnavailableActions::load()
{
    qCDebug(lcCore) << "the shutdown warning is not available";
}

void UnavailableActions::StepVolume(bool up, int step)
{
    qCDebug(lcCore) << "volume step" << (up ? step : -step) << "is not available";
}
