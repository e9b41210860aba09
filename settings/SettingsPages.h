#pragma once

#include "apps/AppListModel.h"
#include "cd/CdModel.h"
#include "controls/StatusLine.h"
#include "power/ShutdownModel.h"
#include "settings/StartupModel.h"
#include "timer/TimerModel.h"
#include "volume/VolumeModel.h"

// The page models that loading and saving settings read and write, and the
// status line the saves report on. The pages show the models and write the
// user's changes back to them.
struct SettingsPages
{
    StartupModel& startup;
    ShutdownModel& shutdown;
    CdModel& cd;
    VolumeModel& volume;
    AppListModel& apps;
    TimerModel& timer;
    StatusLine& status;
};
