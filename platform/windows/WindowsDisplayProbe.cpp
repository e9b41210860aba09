#include "platform/DisplayProbe.h"

// A Windows session always has its desktop, and Qt's default plugin is
// the Windows one; there is no X display to reach.
bool NeedsXDisplay()
{
    return false;
}

bool XDisplayReachable(const std::string&)
{
    return false;
}

std::string QtPlatformPlugin()
{
    return {};
}
