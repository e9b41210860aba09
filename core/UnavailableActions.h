#pragma once

#include "core/DispatchTargets.h"

// Stands for the hotkey actions whose subsystems this build does not carry
// yet: each press is logged and changes nothing.
class UnavailableActions final : public CdTray,
                                 public VideoCdPlayer,
                                 public VolumeStepper,
                                 public VolumeDisplay
{
public:
    void SetCDDoor(bool open) override;
    void PlayVideoCD() override;
    void StepVolume(bool up, int step) override;
    void showDisplay() override { }
    void prcVolumeChanged() override { }
    void restartHideTimer() override { }
};
