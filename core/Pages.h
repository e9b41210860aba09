#pragma once

// The eight settings pages of the main window, one file each.
#include "core/AboutPage.h"
#include "core/AppsPage.h"
#include "core/CDPage.h"
#include "core/MiscPage.h"
#include "core/ShutdownPage.h"
#include "core/StartupPage.h"
#include "core/TimerPage.h"
#include "core/VolumePage.h"
