#pragma once

#include "volume/VolumeActions.h"

#include <cstdint>

class Mixer;
class StatusLine;

// Reads and steps the level of the default sound output in whole percent.
// The device word carries 16 bits per channel; both conversions round
// halves to even, so every level written reads back as itself.
class VolumeControl final : public VolumeStepper
{
public:
    // The status line hears "No sound server" when a step finds no output
    // to step.
    VolumeControl(Mixer& mixer, StatusLine& status);
    VolumeControl(const VolumeControl&) = delete;
    VolumeControl& operator=(const VolumeControl&) = delete;

    // The left channel as 0 to 100; 0 without a device.
    int GetVolumePercent();
    // Adds step (subtracts it when up is false), clamps to 0..100 and writes
    // the result to both channels. Without a device nothing is written.
    void StepVolume(bool up, int step) override;

    static int percentFromChannel(std::uint16_t channel);
    static std::uint16_t channelFromPercent(int level);

private:
    Mixer& m_mixer;
    StatusLine& m_status;
};
