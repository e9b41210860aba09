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
