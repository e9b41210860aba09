#pragma once

#include "platform/Autostart.h"

#include <string>

// The XDG autostart entry $XDG_CONFIG_HOME/autostart/tallowick.desktop
// (default ~/.config/autostart) that starts programPath at login.
class XdgAutostart final : public Autostart
{
public:
    explicit XdgAutostart(std::string programPath)
        : m_programPath(std::move(programPath))
    {
    }

    void SetRunAtStartup(bool enable) override;

    // The entry's path, empty when the user has no configuration directory.
    static std::string entryPath();
    // The whole entry for a program.
    static std::string entryText(const std::string& programPath);

private:
    std::string m_programPath;
};

// The absolute path of the running program.
std::string RunningProgramPath();
