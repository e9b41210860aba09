#pragma once

#include "apps/ApplicationList.h"
#include "apps/ProgramStarter.h"
#include "cd/CdActions.h"
#include "cd/CdModel.h"
#include "controls/StatusLine.h"
#include "power/PowerActions.h"
#include "power/ShutdownModel.h"
#include "volume/VolumeActions.h"
#include "volume/VolumeModel.h"

// Everything a hotkey can set off, as the dispatcher sees it. Each action's
// contract lives beside its implementation; any of them may throw, and the
// dispatcher carries on with its next step.

// Slot 0: the main window's show/hide.
class MainWindowToggle
{
public:
    virtual ~MainWindowToggle() = default;
    virtual bool isMainWindowVisible() const = 0;
    virtual void showWindow(bool show) = 0;
};

// The dispatcher reads the page models at the moment of the key press
// and reports on the status line.
struct DispatchTargets
{
    MainWindowToggle& mainWindow;
    const ShutdownModel& shutdownPage;
    const CdModel& cdPage;
    const VolumeModel& volumePage;
    StatusLine& status;
    PowerActions& power;
    ShutdownWarning& warning;
    CdTray& cdTray;
    VideoCdPlayer& videoCd;
    VolumeStepper& volume;
    VolumeDisplay& volumeDisplay;
    ApplicationList& applications;
    ProgramStarter& programs;
};
