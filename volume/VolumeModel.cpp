/*
 * Stores the page's texts and colour positions, emitting changed only when a stored value really
 * differs.
 */
#include "volume/VolumeModel.h"

#include "volume/ColourNames.h"

void VolumeModel::setTxtVolume(int index, const std::string& text)
{
    std::string& member = m_texts.at(size_t(index));
    if (member == text)
        return;
    member = text;
    emit changed();
}

void VolumeModel::setComboColors(int index, int position)
{
    const bool inList = position >= 0 && size_t(position) < colourNames().size();
    int& member = m_colours.at(size_t(index));
    // Out-of-range positions compare and store as -1, so repeating one emits nothing.
    if (member == (inList ? position : -1))
        return;
    member = inList ? position : -1;
    emit changed();
}
