#pragma once

#include "power/PowerActions.h"

class PowerService;

// DoPowerAction shuts the computer down, restarts it, ends the user's
// session or suspends it; a value outside the four does nothing. The request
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

    void DoPowerAction(PowerAction action) override;

private:
    PowerService& m_service;
};
