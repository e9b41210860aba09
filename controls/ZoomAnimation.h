#pragma once

#include <QRect>

#include <functional>

class Pacer;
class QWidget;
class ScreenSize;

// One step of the zoom, in twips.
struct ZoomRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Opens and closes a window in 20 steps about the centre of the primary
// screen's free area. Each step
// centres on the size the window had before that step, so a finished show
// sits 19/40 of the full size left of and above the centre rather than
// exactly centred, and a finished hide leaves the window where its last
// step put it. The pacer pauses and serves pending events between steps,
// so timers and hotkeys keep running and may start another zoom of the same
// window: the newer one then takes over, and the older one stops where it
// is, so the window ends as the last request wants it.
class ZoomAnimation
{
public:
    // How a hidden window appears at the second step of a show.
    enum class Reveal {
        VisibleWithFocus,
        ToolkitShow,
    };
    struct Params
    {
        int showPauseMs;
        int hidePauseMs;
        Reveal reveal;
    };
    static constexpr Params mainWindow { 10, 5, Reveal::VisibleWithFocus };
    static constexpr Params warningWindow { 15, 10, Reveal::VisibleWithFocus };
    static constexpr Params hotkeyDialog { 10, 5, Reveal::ToolkitShow };
    static constexpr int steps = 20;

    // fullWidth and fullHeight are the window's full size in twips.
    ZoomAnimation(QWidget& window, int fullWidth, double fullHeight, const ScreenSize& screen, Pacer& pacer,
        Params params);
    ZoomAnimation(const ZoomAnimation&) = delete;
    ZoomAnimation& operator=(const ZoomAnimation&) = delete;

    // Runs after every move of the window; the owner keeps its title bar's
    // width in line here.
    void setAfterResize(std::function<void()> hook) { m_afterResize = std::move(hook); }

    void show();
    void hide();
    // Called from inside a running show or hide (from its event pump): that
    // zoom leaves the window alone after its present step. A zoom started
    // afterwards runs in full.
    void stop() { m_stopBelow = m_latestZoom + 1; }
    // Where the window is heading: a window that zooms shut counts as
    // hidden already, one that zooms open as shown, so that a toggle
    // pressed during a zoom reverses it rather than repeating it.
    bool isVisibleOrShowing() const;

    // Step a (1..20) of either direction, from the window's present size,
    // about the centre of the area where windows open (global pixels).
    static ZoomRect step(
        QRect area, double presentWidth, double presentHeight, int fullWidth, double fullHeight, int a);

private:
    // False when another zoom started, or this one was stopped, while
    // events were served.
    bool pauseAndServeEvents(int milliseconds, int zoom);
    void moveToStep(QRect area, int a);
    void setFullSize();
    void resized();
    bool stopped(int run) const { return run < m_stopBelow; }
    // Marks a zoom as the running one for as long as it lives.
    class Running;

    QWidget& m_window;
    int m_fullWidth;
    double m_fullHeight;
    const ScreenSize& m_screen;
    Pacer& m_pacer;
    Params m_params;
    std::function<void()> m_afterResize;
    int m_latestZoom = 0;
    int m_stopBelow = 0;
    int m_runningZoom = 0;
    bool m_runningShows = false;
};
