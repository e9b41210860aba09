#pragma once

// The eight settings pages of the main window, one file each.
#include "core/pages/AboutPage.h"
#include "core/pages/AppsPage.h"
#include "core/pages/CDPage.h"
#include "core/pages/MiscPage.h"
#include "core/pages/ShutdownPage.h"
#include "core/pages/StartupPage.h"
#include "core/pages/TimerPage.h"
#include "core/pages/VolumePage.h"
