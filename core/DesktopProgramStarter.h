#pragma once

#include "core/DispatchTargets.h"

// A program file is started directly, as a program with no arguments; any
// other file is handed to the desktop's default application (xdg-open).
class DesktopProgramStarter final : public ProgramStarter
{
public:
    void startProgram(const std::string& path) override;
};
