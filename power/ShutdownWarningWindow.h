#pragma once

#include "core/DispatchTargets.h"
#include "power/formShutdown.h"

#include <QPointer>

#include <string>

class Pacer;
class ScreenSize;
class WindowHints;

// Opens the warning window and runs its countdown inside load(), so load
// returns only when the warning is over: the action ran out and was done,
// or the user cancelled. The pauses and event pumps of the zoom and the
// countdown keep the rest of the program running meanwhile. A load while a
// warning is open does nothing; that warning keeps its own action. The
// variables outlive each window: strAction and bolHotKeyShutdown stay as
// the last caller set them, and the count is 5 seconds while
// bolHotKeyShutdown is set, 15 otherwise.
class ShutdownWarningWindow final : public ShutdownWarning
{
public:
    ShutdownWarningWindow(
        PowerActions& power, const ScreenSize& screen, Pacer& pacer, WindowHints& hints, WarningPictures pictures);
    ~ShutdownWarningWindow() override;
    ShutdownWarningWindow(const ShutdownWarningWindow&) = delete;
    ShutdownWarningWindow& operator=(const ShutdownWarningWindow&) = delete;

    void setAction(const std::string& strAction) override { m_strAction = strAction; }
    void setHotKeyShutdown(bool bolHotKeyShutdown) override { m_bolHotKeyShutdown = bolHotKeyShutdown; }
    void load() override;
    // What Cancel and the close box do: an open warning ends without its
    // action and shrinks away. Nothing happens when none is open.
    void cancel();

    // The window while a warning is open.
    formShutdown* window() const { return m_window; }
    bool bolCancelled() const { return m_bolCancelled; }
    int intActionIndex() const { return m_intActionIndex; }

private:
    void unload();

    PowerActions& m_power;
    const ScreenSize& m_screen;
    Pacer& m_pacer;
    WindowHints& m_hints;
    WarningPictures m_pictures;
    std::string m_strAction;
    bool m_bolHotKeyShutdown = false;
    int m_intActionIndex = 0;
    bool m_bolCancelled = false;
    QPointer<formShutdown> m_window;
    bool m_opening = false;
    bool m_unloading = false;
};
