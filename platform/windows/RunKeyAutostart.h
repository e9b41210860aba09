#pragma once

#include "platform/Autostart.h"

#include <string>

// The value "Tallowick" under HKCU\Software\Microsoft\Windows\CurrentVersion\Run,
// which the shell starts at the user's login: the program's path in double
// quotes, so a path with spaces is not split.
class RunKeyAutostart final : public Autostart
{
public:
    explicit RunKeyAutostart(std::string programPath)
        : m_programPath(std::move(programPath))
    {
    }

    void SetRunAtStartup(bool enable) override;

    // The value's text for a program.
    static std::string runValue(const std::string& programPath);

private:
    std::string m_programPath;
};

// The absolute path of the running program.
std::string RunningProgramPath();
