#pragma once

// The Volume page's two colour lists as the volume display reads them: 0
// for the bars in range, 1 for those out of range.
class VolumeColourChoice
{
public:
    virtual ~VolumeColourChoice() = default;
    // The chosen position in the colour names, -1 when none is chosen.
    virtual int comboColors(int index) const = 0;
};
