#include "platform/DisplayProbe.h"

#include <X11/Xlib.h>

// The hotkeys are read from the X server and the windows placed on it: X11
// it is, also where Qt would pick Wayland.
bool NeedsXDisplay()
{
    return true;
}

bool XDisplayReachable(const std::string& display)
{
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return false;
    XCloseDisplay(connection);
    return true;
}

std::string QtPlatformPlugin()
{
    return "xcb";
}
