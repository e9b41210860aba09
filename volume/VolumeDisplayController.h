#pragma once

#include "volume/VolumeActions.h"

#include <QTimer>

#include <memory>

class PointerScreen;
class VolumeColourChoice;
class VolumeControl;
class WindowHints;
class formVolumeControl;

// Shows the volume bars after each volume hotkey and unloads their window
// 1300 ms after the last one.
class VolumeDisplayController final : public VolumeDisplay
{
public:
    static constexpr int hideAfterMs = 1300;

    VolumeDisplayController(VolumeControl& volume, const VolumeColourChoice& colours,
        const PointerScreen& screen, WindowHints& hints);
    ~VolumeDisplayController() override;
    VolumeDisplayController(const VolumeDisplayController&) = delete;
    VolumeDisplayController& operator=(const VolumeDisplayController&) = delete;

    // Loads the window on the pointer's screen when it is not loaded.
    void showDisplay() override;
    // Rebuilds the bars for the level now; nothing while not loaded.
    void prcVolumeChanged() override;
    void restartHideTimer() override;

    // The window while it is loaded, otherwise null.
    formVolumeControl* form() const { return m_form.get(); }
    QTimer& tmrHideForm() { return m_tmrHideForm; }

private:
    void tmrHideForm_Timer();

    VolumeControl& m_volume;
    WindowHints& m_hints;
    const VolumeColourChoice& m_colours;
    const PointerScreen& m_screen;
    std::unique_ptr<formVolumeControl> m_form;
    QTimer m_tmrHideForm;
};
