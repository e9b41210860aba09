/*
 * Each setter stores its value and emits changed only when the value differs. A box index outside
 * 0 to 2 throws from std::array::at, and an option outside 0 to 2 throws as well.
 */
#include "timer/TimerModel.h"

#include <stdexcept>

void TimerModel::setTxtTimer(int index, const std::string& text)
{
    std::string& member = m_time.at(size_t(index));
    if (member == text)
        return;
    member = text;
    emit changed();
}

void TimerModel::selectOptTimer(int index)
{
    if (index < 0 || index > 2)
        throw std::out_of_range("no such option button");
    if (m_option == index)
        return;
    m_option = index;
    emit changed();
}

void TimerModel::setTxtTimerAppPath(const std::string& text)
{
    if (m_appPath == text)
        return;
    m_appPath = text;
    emit changed();
}
