#pragma once

#include <QColor>
#include <QMetaObject>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;

// The Volume page's two colour lists, 0 for the bars in range and 1 for
// those out of range, and the swatch beside each that shows its colour.
class VolumeColourLists final
{
public:
    // Each list's swatch follows the list from now on, whether the user or
    // the settings loader picks the entry.
    VolumeColourLists(std::array<QComboBox*, 2> comboColors, std::array<QLabel*, 2> lblVolumeColor);
    ~VolumeColourLists();
    VolumeColourLists(const VolumeColourLists&) = delete;
    VolumeColourLists& operator=(const VolumeColourLists&) = delete;

    // The colour named by the list's text now, black for none.
    QColor colour(int index) const;
    void comboColors_Click(int index);

    static QColor fromValue(std::uint32_t value);

private:
    std::array<QComboBox*, 2> m_lists;
    std::array<QLabel*, 2> m_swatches;
    std::array<QMetaObject::Connection, 2> m_connections;
};
