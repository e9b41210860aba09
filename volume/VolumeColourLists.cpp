/*
 * Ties each of the two colour lists to its swatch label. A change of index recolours the swatch
 * through colour, which reads the index back, maps it to a name and unpacks the packed value into
 * a QColor. The connections are kept so that the destructor can cut them, because their lambdas
 * capture this.
 */
#include "volume/VolumeColourLists.h"

#include "volume/ColourNames.h"

#include <QComboBox>
#include <QLabel>

VolumeColourLists::VolumeColourLists(
    std::array<QComboBox*, 2> comboColors, std::array<QLabel*, 2> lblVolumeColor)
    : m_lists(comboColors)
    , m_swatches(lblVolumeColor)
{
    for (int i = 0; i < 2; ++i) {
        // i is captured by value so each lambda serves its own list.
        m_connections[size_t(i)] = QObject::connect(
            m_lists[size_t(i)], &QComboBox::currentIndexChanged, [this, i] { comboColors_Click(i); });
    }
}

VolumeColourLists::~VolumeColourLists()
{
    // This runs before the boxes go, so a later index change cannot reach a destroyed object.
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
}

QColor VolumeColourLists::fromValue(std::uint32_t value)
{
    // Reverses ColorFromName's packing: red comes from the low byte, green from the second and
    // blue from the third.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

int VolumeColourLists::comboColors(int index) const
{
    return m_lists.at(size_t(index))->currentIndex();
}

QColor VolumeColourLists::colourAt(int position)
{
    const std::vector<std::string_view>& names = colourNames();
    if (position < 0 || size_t(position) >= names.size())
        return fromValue(ColorFromName({}));
    return fromValue(ColorFromName(names[size_t(position)]));
}

QColor VolumeColourLists::colour(const VolumeColourChoice& choice, int index)
{
    return colourAt(choice.comboColors(index));
}

// colour(*this, index) reads the list's current index back, so the swatch always matches what the
// list shows.
void VolumeColourLists::comboColors_Click(int index)
{
    // The page's labels take their look from style sheets, which a palette
    // cannot override.
    m_swatches.at(size_t(index))
        ->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour(*this, index).name()));
}
