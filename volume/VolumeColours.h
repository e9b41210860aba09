#pragma once

#include <QColor>

class VolumeColourChoice;

// The colours of the volume bars, named by their position in the colour
// lists (volume/ColourNames, in their fixed order).
namespace VolumeColours {

// The colour at a list position, black for none.
QColor at(int position);
// The colour chosen for list 0 (the bars in range) or 1 (out of range).
QColor chosen(const VolumeColourChoice& choice, int index);

} // namespace VolumeColours
