#pragma once

#include "core/StatusText.h"
#include "settings/SettingsPages.h"

// The page models and the status line, owned together: the settings load
// into them, the pages show them and the actions read them.
struct PageModels
{
    SettingsPages all() { return { startup, shutdown, cd, volume, apps, timer, status }; }

    StatusText status;
    StartupModel startup;
    ShutdownModel shutdown;
    CdModel cd;
    VolumeModel volume;
    AppListModel apps { status };
    TimerModel timer;
};
