/*
 * Holds the CD page values and emits changed only when a setter really alters a value, except
 * showCDDrive, which emits every time and also marks the drive as looked for.
 */
#include "cd/CdModel.h"

#include <stdexcept>

void CdModel::showCDDrive(const std::string& root)
{
    m_drive = root;
    m_driveKnown = true;
    emit changed();
}

void CdModel::setTxtCDDrive(int index, const std::string& text)
{
    std::string& member = m_hotkeys.at(size_t(index));
    if (member == text)
        return;
    member = text;
    emit changed();
}

void CdModel::setChkAutoPlay(int value)
{
    // Any value but 1, such as 2, counts as unticked, so the box holds only 0 or 1.
    const int ticked = value == 1 ? 1 : 0;
    if (m_autoPlay == ticked)
        return;
    m_autoPlay = ticked;
    emit changed();
    emit autoPlayChanged(ticked == 1);
}

void CdModel::setTxtPlayer(const std::string& text)
{
    if (m_player == text)
        return;
    m_player = text;
    emit changed();
}

void CdModel::selectOptPlayVcd(int index)
{
    // Only 0 and 1 can be chosen, so the starting -1 cannot be set back.
    if (index < 0 || index > 1)
        throw std::out_of_range("no such option button");
    if (m_playerOption == index)
        return;
    m_playerOption = index;
    emit changed();
}
