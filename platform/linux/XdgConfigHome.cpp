#include "platform/linux/XdgConfigHome.h"

#include <cstdlib>

std::string XdgConfigHome()
{
    // The base directory specification says relative paths are invalid and
    // must be ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return config;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return std::string(home) + "/.config";
    return {};
}
