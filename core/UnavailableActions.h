#pragma once

#include "core/DispatchTargets.h"

// Stands for the hotkey actions whose subsystems this build does not carry
// yet: each press is logged and changes nothing.
class UnavailableActions final : public PowerActions,
                                 public ShutdownWarning
{
public:
    void DoPowerAction(int powerActionIndex) override;
    void setAction(const std::string&) override { }
    void setHotKeyShutdown(bool) override { }
    void load() override;
};
