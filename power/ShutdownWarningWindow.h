#pragma once

#include "power/PowerActions.h"
#include "power/formShutdown.h"

#include <QPointer>

class Pacer;
class ScreenSize;
class WindowHints;

// Opens the warning window and runs its countdown inside open(), so open
// returns only when the warning is over: the action ran out and was done,
// or the user cancelled. The pauses and event pumps of the zoom and the
// countdown keep the rest of the program running meanwhile. An open while a
// warning is open does nothing; that warning keeps its own action. The
// count is 5 seconds for a hotkey, 15 for the timer.
class ShutdownWarningWindow final : public ShutdownWarning
{
public:
    ShutdownWarningWindow(PowerActions& power, const ScreenSize& screen, Pacer& pacer, WindowHints& hints,
        WarningPictures pictures);
    ~ShutdownWarningWindow() override;
    ShutdownWarningWindow(const ShutdownWarningWindow&) = delete;
    ShutdownWarningWindow& operator=(const ShutdownWarningWindow&) = delete;

    void open(PowerAction action, bool hotKeyShutdown) override;
    // What Cancel and the close box do: an open warning ends without its
    // action and shrinks away. Nothing happens when none is open.
    void cancel();

    // The window while a warning is open.
    formShutdown* window() const { return m_window; }
    bool bolCancelled() const { return m_bolCancelled; }
    PowerAction action() const { return m_action; }

private:
    void unload();

    PowerActions& m_power;
    const ScreenSize& m_screen;
    Pacer& m_pacer;
    WindowHints& m_hints;
    WarningPictures m_pictures;
    PowerAction m_action = PowerAction::Shutdown;
    bool m_bolCancelled = false;
    QPointer<formShutdown> m_window;
    bool m_opening = false;
    bool m_unloading = false;
};
