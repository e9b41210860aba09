#pragma once

#include "volume/VolumeColourChoice.h"

#include <QColor>
#include <QMetaObject>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;

// The Volume page's two colour lists, 0 for the bars in range and 1 for
// those out of range, and the swatch beside each that shows its colour.
// The lists hold the colour names in their fixed order.
class VolumeColourLists final : public VolumeColourChoice
{
public:
    // Each list's swatch follows the list from now on, whether the user or
    // the settings loader picks the entry.
    VolumeColourLists(std::array<QComboBox*, 2> comboColors, std::array<QLabel*, 2> lblVolumeColor);
    ~VolumeColourLists() override;
    VolumeColourLists(const VolumeColourLists&) = delete;
    VolumeColourLists& operator=(const VolumeColourLists&) = delete;

    int comboColors(int index) const override;
    void comboColors_Click(int index);

    // The colour that a list's position names, black for none.
    static QColor colourAt(int position);
    // The colour chosen in list 0 or 1.
    static QColor colour(const VolumeColourChoice& choice, int index);
    static QColor fromValue(std::uint32_t value);

private:
    std::array<QComboBox*, 2> m_lists;
    std::array<QLabel*, 2> m_swatches;
    std::array<QMetaObject::Connection, 2> m_connections;
};
