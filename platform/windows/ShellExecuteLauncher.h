#pragma once

#include "platform/ProcessLauncher.h"

// Starts programs with ShellExecuteExW and the default verb, as the shell
// does when the user opens one: no command shell reads the arguments, and
// the system shows no error dialog of its own (failures are logged).
class ShellExecuteLauncher final : public ProcessLauncher
{
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
        const std::string& workingDirectory = {}) override;
};
