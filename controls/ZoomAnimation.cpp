/*
 * Zooms a window open or shut in steps about the centre of the screen area where windows open,
 * converting each step from twips to pixels. Each zoom takes a new number from m_latestZoom and
 * holds it through a Running guard; after each step's pause and event pump it continues only while
 * it is still the latest zoom and has not been stopped. isVisibleOrShowing reads the running
 * zoom's direction, so callers see where the window is heading.
 */
#include "controls/ZoomAnimation.h"

#include "controls/SkinnedWindow.h"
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
    QRect area, double presentWidth, double presentHeight, int fullWidth, double fullHeight, int a)
{
    // The centre of the area where windows open, at a fixed 15 twips per
    // pixel.
    const double centreX = (area.x() + area.width() / 2.0) * Twips::perPixel;
    const double centreY = (area.y() + area.height() / 2.0) * Twips::perPixel;
    // With an area of 0,0,1280×1024 the centre is 9600,7680 twips; a present size of 4500×3000 and
    // a full size of 6000×4000 at a = 10 give left 7350, top 6180, width 3000, height 2000.
    return {
        centreX - presentWidth / 2,
        centreY - presentHeight / 2,
        fullWidth / double(steps) * a,
        a * fullHeight / steps,
    };
}

void ZoomAnimation::moveToStep(QRect area, int a)
{
    // The centring uses the window's size before this step, read in pixels and turned back into
    // twips.
    const ZoomRect r = step(
        area, Twips::fromPixels(m_window.width()), Twips::fromPixels(m_window.height()), m_fullWidth, m_fullHeight, a);
    SkinnedWindow::setGeometry(m_window,
        QRect(Twips::toPixels(r.left), Twips::toPixels(r.top), Twips::toPixels(r.width), Twips::toPixels(r.height)));
    resized();
}

void ZoomAnimation::setFullSize()
{
    SkinnedWindow::resize(m_window, QSize(Twips::toPixels(m_fullWidth), Twips::toPixels(m_fullHeight)));
}

void ZoomAnimation::resized()
{
    if (m_afterResize)
        m_afterResize();
}

class ZoomAnimation::Running
{
public:
    // Taking ++m_latestZoom makes every older zoom fail its next check in pauseAndServeEvents.
    Running(ZoomAnimation& animation, bool shows)
        : m_animation(animation)
        , m_zoom(++animation.m_latestZoom)
    {
        m_animation.m_runningZoom = m_zoom;
        m_animation.m_runningShows = shows;
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running()
    {
        // Clears the running mark only when no newer zoom has replaced it, so an older zoom ending
        // inside a newer one's pump leaves the newer mark in place.
        if (m_animation.m_runningZoom == m_zoom)
            m_animation.m_runningZoom = 0;
    }
    int zoom() const { return m_zoom; }

private:
    ZoomAnimation& m_animation;
    int m_zoom;
};

bool ZoomAnimation::isVisibleOrShowing() const
{
    // While an unstopped zoom runs, its direction answers; otherwise the window's actual
    // visibility does.
    if (m_runningZoom != 0 && !stopped(m_runningZoom))
        return m_runningShows;
    return m_window.isVisible();
}

bool ZoomAnimation::pauseAndServeEvents(int milliseconds, int zoom)
{
    m_pacer.pause(milliseconds);
    m_pacer.pumpEvents();
    // stop() sets m_stopBelow past the latest number, so every zoom started so far counts as
    // stopped from here on.
    return zoom == m_latestZoom && !stopped(zoom);
}

void ZoomAnimation::show()
{
    const Running running(*this, true);
    const int zoom = running.zoom();
    const QRect area = m_screen.area(m_window);
    // The window starts at full size, so step 1 centres on that size.
    setFullSize();
    for (int a = 1; a <= steps; ++a) {
        moveToStep(area, a);
        // The window appears only from step 2, once step 1 has shrunk it to a twentieth of its
        // full size.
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
    const Running running(*this, false);
    const int zoom = running.zoom();
    const QRect area = m_screen.area(m_window);
    for (int a = steps; a >= 1; --a) {
        moveToStep(area, a);
        if (a == 1)
            m_window.hide();
        if (!pauseAndServeEvents(m_params.hidePauseMs, zoom))
            return;
    }
    // Reached only by a hide that was not overtaken or stopped; the hidden window is given its
    // full size again.
    setFullSize();
    resized();
}
