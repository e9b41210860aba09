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

void UnavailableActions::SetCDDoor(bool open)
{
    qCDebug(lcCore) << "CD tray" << (open ? "open" : "close") << "is not available";
}

void UnavailableActions::PlayVideoCD()
{
    qCDebug(lcCore) << "video CD play is not available";
}
