#include "platform/DisplayProbe.h"

#include <X11/Xlib.h>

bool XDisplayReachable(const std::string& display)
{
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return false;
    XCloseDisplay(connection);
    return true;
}
