#include "controls/ZoomAnimation.h"

#include "controls/Twips.h"
#include "platform/Pacer.h"
#include "platform/ScreenSize.h"

#include <QWidget>

ZoomAnimation::ZoomAnimation(
    QWidget& window, int fullWidth, double fullHeight, const ScreenSize& screen, Pacer& pacer, Params params)
    : m_window(window)
    , m_fullWidth(fullWidth)
    , m_fullHeight(fullHeight)
    , m_screen(screen)
    , m_pacer(pacer)
    , m_params(params)
{
}

ZoomRect ZoomAnimation::step(
    QSize screenPixels, double presentWidth, double presentHeight, int fullWidth, double fullHeight, int a)
{
    // The centre is taken at a fixed 15 twips per pixel.
    const double centreX = screenPixels.width() / 2.0 * Twips::perPixel;
    const double centreY = screenPixels.height() / 2.0 * Twips::perPixel;
    return {
        centreX - presentWidth / 2,
        centreY - presentHeight / 2,
        fullWidth / double(steps) * a,
        a * fullHeight / steps,
    };
}

void ZoomAnimation::moveToStep(QSize screenPixels, int a)
{
    const ZoomRect r = step(screenPixels, Twips::fromPixels(m_window.width()),
        Twips::fromPixels(m_window.height()), m_fullWidth, m_fullHeight, a);
    m_window.setGeometry(
        Twips::toPixels(r.left), Twips::toPixels(r.top), Twips::toPixels(r.width), Twips::toPixels(r.height));
    resized();
}

void ZoomAnimation::setFullSize()
{
    m_window.resize(Twips::toPixels(m_fullWidth), Twips::toPixels(m_fullHeight));
}

void ZoomAnimation::resized()
{
    if (m_afterResize)
        m_afterResize();
}

bool ZoomAnimation::pauseAndServeEvents(int milliseconds, int zoom)
{
    m_pacer.pause(milliseconds);
    m_pacer.pumpEvents();
    return zoom == m_latestZoom;
}

void ZoomAnimation::show()
{
    const int zoom = ++m_latestZoom;
    const QSize screen = m_screen.pixels(m_window);
    setFullSize();
    for (int a = 1; a <= steps; ++a) {
        moveToStep(screen, a);
        if (a >= 2 && !m_window.isVisible()) {
            if (m_params.reveal == Reveal::VisibleWithFocus) {
                m_window.setVisible(true);
                m_window.activateWindow();
                m_window.setFocus();
            } else {
                m_window.show();
            }
        }
        if (!pauseAndServeEvents(m_params.showPauseMs, zoom))
            return;
    }
}

void ZoomAnimation::hide()
{
    const int zoom = ++m_latestZoom;
    const QSize screen = m_screen.pixels(m_window);
    for (int a = steps; a >= 1; --a) {
        moveToStep(screen, a);
        if (a == 1)
            m_window.hide();
        if (!pauseAndServeEvents(m_params.hidePauseMs, zoom))
            return;
    }
    setFullSize();
    resized();
}
