#pragma once

#include "core/DispatchTargets.h"

class PowerService;

// DoPowerAction: 0 shuts the computer down, 1 restarts it, 2 ends the
// user's session, 3 suspends it; any other index does nothing. The request
// goes to the system's power service, which answers later; nothing is
// shown either way.
class SystemPower final : public PowerActions
{
public:
    explicit SystemPower(PowerService& service)
        : m_service(service)
    {
    }
    SystemPower(const SystemPower&) = delete;
    SystemPower& operator=(const SystemPower&) = delete;

    void DoPowerAction(int powerActionIndex) override;

private:
    PowerService& m_service;
};
