#pragma once

// One step of the wave-out volume, in percent. May throw.
class VolumeStepper
{
public:
    virtual ~VolumeStepper() = default;
    virtual void StepVolume(bool up, int step) = 0;
};

// formVolumeControl and the timer that unloads it 1300 ms after the last
// volume hotkey. May throw.
class VolumeDisplay
{
public:
    virtual ~VolumeDisplay() = default;
    // Loads the display when it is not loaded and makes it visible.
    virtual void showDisplay() = 0;
    virtual void prcVolumeChanged() = 0;
    // Switches tmrHideForm off and on again, so its 1300 ms start anew.
    virtual void restartHideTimer() = 0;
};
