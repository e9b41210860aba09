#include "power/SystemPower.h"

#include "platform/PowerService.h"
#include "power/PowerLogging.h"

void SystemPower::DoPowerAction(PowerAction action)
{
    qCDebug(lcPower) << "DoPowerAction" << int(action);
    switch (action) {
    case PowerAction::Shutdown:
        m_service.powerOff();
        break;
    case PowerAction::Reboot:
        m_service.reboot();
        break;
    case PowerAction::Logoff:
        m_service.terminateOwnSession();
        break;
    case PowerAction::Standby:
        m_service.suspend();
        break;
    }
}
