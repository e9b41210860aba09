#pragma once

#include <memory>
#include <string>
#include <vector>

// Starts another program detached from this one: as an argument list, never
// through a shell, so no character of a path or argument is interpreted.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // program is a path, or a bare name looked up on PATH; a relative path is
    // taken from the child's working directory. workingDirectory empty keeps
    // this process's own. False when it could not be started (missing, not
    // executable, no such working directory); the reason is only logged.
    virtual bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
        const std::string& workingDirectory = {})
        = 0;
};
