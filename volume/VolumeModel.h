#pragma once

#include "volume/VolumeColourChoice.h"

#include <QObject>

#include <array>
#include <string>

// The Volume Control page's values: txtVolume(0) and (1), the hotkey
// texts, txtVolume(2), the step, and the two colour positions.
class VolumeModel final : public QObject, public VolumeColourChoice
{
    Q_OBJECT

public:
    std::string txtVolume(int index) const { return m_texts.at(size_t(index)); }
    void setTxtVolume(int index, const std::string& text);
    // The chosen position in the colour names, -1 when none is chosen.
    int comboColors(int index) const override { return m_colours.at(size_t(index)); }
    // As the list does, a position outside it chooses nothing.
    void setComboColors(int index, int position);

signals:
    void changed();

private:
    std::array<std::string, 3> m_texts;
    std::array<int, 2> m_colours { -1, -1 };
};
