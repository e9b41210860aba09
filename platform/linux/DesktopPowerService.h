#pragma once

#include "platform/PowerService.h"
#include "platform/linux/BusConnector.h"
#include "platform/linux/LogindPowerService.h"

// Log off, shut down and reboot go to the desktop's session manager on the
// session bus first, so that programs may save their work or object; when
// no known session manager is on that bus (or there is no session bus),
// they go to the login manager, as suspend always does. A session manager
// that refuses is reported as refusing: going round it would end programs
// that asked to save.
class DesktopPowerService final : public PowerService
{
public:
    DesktopPowerService();

    void request(PowerRequest what, PowerOutcomeHandler onOutcome) override;

private:
    void askSessionManager(const QDBusConnection& bus, PowerRequest what, PowerOutcomeHandler onOutcome);

    BusConnector m_systemBus { BusConnector::Bus::System };
    BusConnector m_sessionBus { BusConnector::Bus::Session };
    LogindPowerService m_logind { m_systemBus };
};
