#pragma once

#include <string>

// Starts a file with the default verb: a program directly, any other file
// with the desktop's default application. Failures are silent.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    virtual void startProgram(const std::string& path) = 0;
};
