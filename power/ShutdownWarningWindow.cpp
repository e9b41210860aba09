/*
 * Runs one warning at a time. open creates the form, zooms it open, runs the countdown, then
 * either does the action or not, zooms the form closed and schedules its deletion. cancel and
 * unload share two flags: m_opening lets a click stop the opening zoom, and m_unloading makes any
 * click during the closing zoom do nothing.
 */
#include "power/ShutdownWarningWindow.h"

#include "controls/FormControl.h"
#include "controls/ProgressBar.h"
#include "power/PowerLogging.h"
#include "power/WarningCountdown.h"

ShutdownWarningWindow::ShutdownWarningWindow(
    PowerActions& power, const ScreenSize& screen, Pacer& pacer, WindowHints& hints, WarningPictures pictures)
    : m_power(power)
    , m_screen(screen)
    , m_pacer(pacer)
    , m_hints(hints)
    , m_pictures(std::move(pictures))
{
}

ShutdownWarningWindow::~ShutdownWarningWindow()
{
    // m_window is null when no warning is open, so nothing is deleted then.
    delete m_window;
}

void ShutdownWarningWindow::open(PowerAction action, bool hotKeyShutdown)
{
    if (m_window) {
        qCDebug(lcPower) << "a warning is open already; it keeps its action";
        return;
    }
    m_window = new formShutdown(m_screen, m_pacer, m_pictures, m_hints);
    m_unloading = false;
    // The QPointer turns null if the form is destroyed during the event pumps of the zoom or the
    // countdown.
    const QPointer<formShutdown> window = m_window;
    QObject::connect(window, &formShutdown::cancelClicked, window, [this, sender = window.data()] {
        // Only the current form may cancel, so a late signal from an earlier form has no effect.
        if (sender == m_window)
            cancel();
    });

    window->prepareWindow();
    const WarningCountdown::Length length
        = hotKeyShutdown ? WarningCountdown::hotkeyLength : WarningCountdown::timerLength;
    window->ProgressBar1()->setMax(length.max);
    m_action = action;
    window->showAction(action);
    qCDebug(lcPower).noquote() << "warning window:" << window->FormControl1()->Caption();

    m_opening = true;
    window->zoomOpen();
    m_opening = false;
    // A cancel during the zoom skips the countdown entirely.
    if (!m_bolCancelled) {
        WarningCountdown countdown(*window, m_pacer, [this] { return m_bolCancelled; });
        countdown.run(length);
    }
    if (!m_bolCancelled) {
        qCDebug(lcPower) << "the countdown ran out";
        m_power.DoPowerAction(m_action);
    } else {
        qCDebug(lcPower) << "the warning was cancelled";
    }
    // The flag is cleared so the next opening starts uncancelled.
    m_bolCancelled = false;
    // This does nothing when cancel has already started the close.
    unload();
    if (window)
        window->deleteLater();
    m_window = nullptr;
}

void ShutdownWarningWindow::cancel()
{
    // Once the window is shrinking away there is nothing left to cancel, and
    // a late click must not cancel the next opening.
    if (!m_window || m_unloading)
        return;
    m_bolCancelled = true;
    if (m_opening)
        m_window->stopZoom();
    unload();
}

void ShutdownWarningWindow::unload()
{
    if (!m_window || m_unloading)
        return;
    m_unloading = true;
    m_window->zoomClose();
}
