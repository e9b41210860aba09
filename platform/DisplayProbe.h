#pragma once

#include <string>

// The desktop the program's windows and hotkeys live on, as the program
// must know it before Qt starts: Qt aborts when it cannot reach its display.

// Whether the program runs on an X display, which DISPLAY must then name.
bool NeedsXDisplay();

// Whether the named X display accepts a connection.
bool XDisplayReachable(const std::string& display);

// The Qt platform plugin to run on, chosen by argument (not by
// QT_QPA_PLATFORM, which every program started from here would inherit);
// empty leaves Qt's own choice.
std::string QtPlatformPlugin();
