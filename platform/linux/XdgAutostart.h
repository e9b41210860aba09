#pragma once

#include "platform/Autostart.h"

#include <string>

// The XDG autostart entry $XDG_CONFIG_HOME/autostart/tallowick.desktop
// (default ~/.config/autostart) that starts programPath at login. It is
// written atomically through the user's own links; in a place another user
// controls nothing is written or removed and a message says why.
class XdgAutostart final : public Autostart
{
public:
    XdgAutostart(std::string programPath, AtomicFile& files, MessageBox& messageBox)
        : m_programPath(std::move(programPath))
        , m_files(files)
        , m_messageBox(messageBox)
    {
    }

    void SetRunAtStartup(bool enable) override;

    // The entry's path, empty when the user has no configuration directory.
    static std::string entryPath();
    // The whole entry for a program.
    static std::string entryText(const std::string& programPath);

private:
    std::string m_programPath;
    AtomicFile& m_files;
    MessageBox& m_messageBox;
};

// The absolute path of the running program.
std::string RunningProgramPath();
