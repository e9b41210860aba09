#include "platform/linux/XdgConfigHome.h"

#include <cstdlib>

std::string XdgConfigHome()
{
    // XDG base directories: a relative path is invalid and is ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return config;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return std::string(home) + "/.config";
    return {};
}
