#pragma once

#include "apps/ProgramStarter.h"

class ProcessLauncher;

// A program file is started directly, as a program with no arguments in
// this program's own working directory (a terminal on a hotkey opens where
// the user's session does, not in /usr/bin); any other file is handed to the
// desktop's default application (xdg-open). A missing file or a failed start
// only logs.
class DesktopProgramStarter final : public ProgramStarter
{
public:
    explicit DesktopProgramStarter(ProcessLauncher& launcher);
    void startProgram(const std::string& path) override;

private:
    ProcessLauncher& m_launcher;
};
