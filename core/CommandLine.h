#pragma once

#include <string>
#include <vector>

// The program's only options are --help and --version; configuration is
// the settings file alone.
struct CommandLine
{
    enum class Action {
        Run,
        PrintHelp,
        PrintVersion,
        Refuse,
    };
    Action action = Action::Run;
    std::string text; // what to print, for every action but Run
    int exitCode = 0;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Whether a display can be reached: an X or Wayland display is named, or Qt
// was told which platform to use. Without one a Qt program aborts.
bool DisplayAvailable(const char* display, const char* waylandDisplay, const char* qtPlatform);

// The message for a start without a usable display (none named, or the
// named one cannot be opened), with how to use a virtual one.
std::string NoDisplayMessage(const std::string& programPath, const std::string& display);
