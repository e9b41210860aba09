#pragma once

#include <QSize>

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

// Opens and closes a window in 20 steps about the screen centre. Each step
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

    // Step a (1..20) of either direction, from the window's present size.
    static ZoomRect step(QSize screenPixels, double presentWidth, double presentHeight, int fullWidth,
        double fullHeight, int a);

private:
    // False when another zoom started while events were served.
    bool pauseAndServeEvents(int milliseconds, int zoom);
    void moveToStep(QSize screenPixels, int a);
    void setFullSize();
    void resized();

    QWidget& m_window;
    int m_fullWidth;
    double m_fullHeight;
    const ScreenSize& m_screen;
    Pacer& m_pacer;
    Params m_params;
    std::function<void()> m_afterResize;
    int m_latestZoom = 0;
};
