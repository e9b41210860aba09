/*
 * Declares the ProcessLauncher that starts programs as detached processes through QProcess.
 */
#pragma once

#include "platform/ProcessLauncher.h"

class QtProcessLauncher final : public ProcessLauncher
{
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
        const std::string& workingDirectory) override;
};
