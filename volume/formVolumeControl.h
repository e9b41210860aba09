#pragma once

#include "volume/VolumeBars.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <vector>

class WindowHints;

// The volume display: a borderless window over a whole screen, on top of
// every other window, with no taskbar entry, that never takes the focus.
// Its visible region is cut down to its bars.
class formVolumeControl final : public QWidget
{
    Q_OBJECT

public:
    struct ShownBar
    {
        QRect rect;
        QColor colour;
    };

    // Covers the screen and shows bar 0 at its design place in the colour
    // given for it, which it keeps.
    formVolumeControl(QRect screen, QColor bar0Colour, WindowHints& hints);

    // Shows exactly these bars (bar 0 first), bar 0 in its own colour and
    // the others by their range, and cuts the window's region to them.
    void showBars(const std::vector<VolumeBar>& bars, QColor inRange, QColor outOfRange);
    const std::vector<ShownBar>& bars() const { return m_bars; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ClipWindowToControls();

    QColor m_bar0Colour;
    std::vector<ShownBar> m_bars;
};
