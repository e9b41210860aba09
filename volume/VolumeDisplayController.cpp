/*
 * Creates the volume window on demand, refills its bars from the current level and chosen colours,
 * and deletes it when a single-shot timer fires; each restartHideTimer call moves that deadline.
 */
#include "volume/VolumeDisplayController.h"

#include "platform/PointerScreen.h"
#include "volume/VolumeBars.h"
#include "volume/VolumeColours.h"
#include "volume/VolumeControl.h"
#include "volume/formVolumeControl.h"

VolumeDisplayController::VolumeDisplayController(
    VolumeControl& volume, const VolumeColourChoice& colours, const PointerScreen& screen, WindowHints& hints)
    : m_volume(volume)
    , m_hints(hints)
    , m_colours(colours)
    , m_screen(screen)
{
    m_tmrHideForm.setInterval(hideAfterMs);
    m_tmrHideForm.setSingleShot(true);
    QObject::connect(&m_tmrHideForm, &QTimer::timeout, [this] { tmrHideForm_Timer(); });
}

VolumeDisplayController::~VolumeDisplayController() = default;

void VolumeDisplayController::showDisplay()
{
    // A window already loaded stays where it is; only a new one reads the pointer's screen.
    if (!m_form)
        m_form = std::make_unique<formVolumeControl>(
            m_screen.geometry(), VolumeColours::chosen(m_colours, 0), m_hints);
    m_form->show();
}

void VolumeDisplayController::prcVolumeChanged()
{
    if (!m_form)
        return;
    const int level = m_volume.GetVolumePercent();
    m_form->showBars(VolumeBars::forLevel(level, m_form->width(), m_form->height()),
        VolumeColours::chosen(m_colours, 0), VolumeColours::chosen(m_colours, 1));
}

void VolumeDisplayController::restartHideTimer()
{
    // Restarting counts the full hideAfterMs again from this call.
    m_tmrHideForm.stop();
    m_tmrHideForm.start();
}

void VolumeDisplayController::tmrHideForm_Timer()
{
    m_tmrHideForm.stop();
    // Destroying the window rather than hiding it lets the next showDisplay build it on the
    // pointer's current screen.
    m_form.reset();
}
