#pragma once

#include <string>

// Everything a hotkey can set off, as the dispatcher sees it. The main
// window, the power, CD, volume and application subsystems implement these;
// any of them may throw, and the dispatcher carries on with its next step.

// Index 0: the main window's show/hide.
class MainWindowToggle
{
public:
    virtual ~MainWindowToggle() = default;
    virtual bool isMainWindowVisible() const = 0;
    virtual void ShowMainWindow(bool show) = 0;
};

// The page state the dispatcher reads at the moment of the key press, and
// the status line it reports on.
class DispatchPages
{
public:
    virtual ~DispatchPages() = default;
    // chkShutdownWarn's value: 1 when "Enable warning window" is ticked.
    virtual int shutdownWarnValue() const = 0;
    // imgCDDrive(1) is visible: no CD drive was found at load.
    virtual bool cdDriveMissing() const = 0;
    // The text of txtVolume(2), the volume step.
    virtual std::string volumeStepText() const = 0;
    virtual void setStatus(const std::string& text) = 0;
};

// Indices 1 to 4 without the warning window. 0 shut down, 1 reboot,
// 2 log off, 3 stand by.
class PowerActions
{
public:
    virtual ~PowerActions() = default;
    virtual void DoPowerAction(int powerActionIndex) = 0;
};

// formShutdown: it reads both variables when it loads, then shows itself,
// counts down and carries out the action.
class ShutdownWarning
{
public:
    virtual ~ShutdownWarning() = default;
    virtual void setAction(const std::string& strAction) = 0;
    virtual void setHotKeyShutdown(bool bolHotKeyShutdown) = 0;
    virtual void load() = 0;
};

// Indices 5 and 6.
class CdTray
{
public:
    virtual ~CdTray() = default;
    virtual void SetCDDoor(bool open) = 0;
};

// Index 7.
class VideoCdPlayer
{
public:
    virtual ~VideoCdPlayer() = default;
    virtual void PlayVideoCD() = 0;
};

// Indices 8 and 9: one step of the wave-out volume, in percent.
class VolumeStepper
{
public:
    virtual ~VolumeStepper() = default;
    virtual void StepVolume(bool up, int step) = 0;
};

// formVolumeControl and the timer that unloads it 1300 ms after the last
// volume hotkey.
class VolumeDisplay
{
public:
    virtual ~VolumeDisplay() = default;
    // Loads the display when it is not loaded and makes it visible.
    virtual void showDisplay() = 0;
    virtual void prcVolumeChanged() = 0;
    // Switches tmrHideForm off and on again, so its 1300 ms start anew.
    virtual void restartHideTimer() = 0;
};

// Indices 10 and above: the application list of the App Shortcuts page.
class ApplicationList
{
public:
    virtual ~ApplicationList() = default;
    // Selects entry n of comboApp, which runs its click handler (path, key,
    // icon and status line follow). False when there is no entry n.
    virtual bool selectApplication(int n) = 0;
    // The selected entry of lstAppPath, empty when none is selected.
    virtual std::string selectedApplicationPath() const = 0;
};

// Starts a file with the default verb: a program directly, any other file
// with the desktop's default application. Failures are silent.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    virtual void startProgram(const std::string& path) = 0;
};

struct DispatchTargets
{
    MainWindowToggle& mainWindow;
    DispatchPages& pages;
    PowerActions& power;
    ShutdownWarning& warning;
    CdTray& cdTray;
    VideoCdPlayer& videoCd;
    VolumeStepper& volume;
    VolumeDisplay& volumeDisplay;
    ApplicationList& applications;
    ProgramStarter& programs;
};
