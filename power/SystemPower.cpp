#include "power/SystemPower.h"

#include "platform/PowerService.h"
#include "power/PowerLogging.h"

void SystemPower::DoPowerAction(int powerActionIndex)
{
    qCDebug(lcPower) << "DoPowerAction" << powerActionIndex;
    switch (powerActionIndex) {
    case 0:
        m_service.powerOff();
        break;
    case 1:
        m_service.reboot();
        break;
    case 2:
        m_service.terminateOwnSession();
        break;
    case 3:
        m_service.suspend();
        break;
    default:
        break;
    }
}
