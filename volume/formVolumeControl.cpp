/*
 * Paints bars as filled rectangles in a screen-sized window masked to their union, so only the
 * bars show; the constructor shows bar 0 alone and showBars replaces the whole set.
 */
#include "volume/formVolumeControl.h"

#include "controls/SkinnedWindow.h"

#include <QPainter>
#include <QRegion>

formVolumeControl::formVolumeControl(QRect screen, QColor bar0Colour, WindowHints& hints)
    : QWidget(nullptr, Qt::WindowStaysOnTopHint)
    , m_bar0Colour(bar0Colour)
{
    setWindowTitle(QStringLiteral("Volume Control"));
    SkinnedWindow::setUp(*this, SkinnedWindow::Focus::Never, hints);
    setFocusPolicy(Qt::NoFocus);
    SkinnedWindow::setGeometry(*this, screen);
    const VolumeBar bar0 = VolumeBars::designBar();
    m_bars.push_back({ QRect(bar0.left, bar0.top, bar0.width, bar0.height), m_bar0Colour });
    ClipWindowToControls();
}

void formVolumeControl::showBars(const std::vector<VolumeBar>& bars, QColor inRange, QColor outOfRange)
{
    m_bars.clear();
    for (const VolumeBar& bar : bars) {
        // The first bar takes the colour kept from construction whatever its range; later bars
        // take inRange or outOfRange by their flag.
        const QColor colour = m_bars.empty() ? m_bar0Colour : bar.outOfRange ? outOfRange : inRange;
        m_bars.push_back({ QRect(bar.left, bar.top, bar.width, bar.height), colour });
    }
    // The mask must follow the bars, or a falling level would leave old bar areas visible but
    // unpainted.
    ClipWindowToControls();
    update();
}

void formVolumeControl::ClipWindowToControls()
{
    QRegion region;
    for (const ShownBar& bar : m_bars)
        region += bar.rect;
    setMask(region);
}

void formVolumeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const ShownBar& bar : m_bars)
        painter.fillRect(bar.rect, bar.colour);
}
