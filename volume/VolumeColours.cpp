/*
 * Maps colour-list positions to QColors through colourNames and ColorFromName; chosen first reads
 * the position from the choice.
 */
#include "volume/VolumeColours.h"

#include "volume/ColourNames.h"
#include "volume/VolumeColourChoice.h"

#include <cstdint>

namespace {

QColor fromValue(std::uint32_t value)
{
    // Red is the low byte, then green, then blue: 0xFF8000 gives red 0x00, green 0x80, blue 0xFF.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace

QColor VolumeColours::at(int position)
{
    const std::vector<std::string_view>& names = colourNames();
    if (position < 0 || size_t(position) >= names.size())
        return fromValue(ColorFromName({}));
    return fromValue(ColorFromName(names[size_t(position)]));
}

QColor VolumeColours::chosen(const VolumeColourChoice& choice, int index)
{
    return at(choice.comboColors(index));
}
