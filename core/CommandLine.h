#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The program's only options are --help and --version, read as GNU programs
// read theirs: a long option may be shortened while it stays unambiguous,
// the first of them wins, and anything else is refused with one line and a
// pointer to --help. Configuration is the settings file alone.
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

// Writes the text and flushes; false when any of it could not be written
// (a full disk, a closed pipe).
bool WriteAll(std::FILE* stream, const std::string& text);

// Whether an X display is named. Tallowick runs on X11 only (its hotkeys
// and windows need it), also in a Wayland session, through XWayland.
bool XDisplayNamed(const char* display);

// The message for a start without a usable display (none named, or the
// named one cannot be opened), with how to use a virtual one.
std::string NoDisplayMessage(const std::string& programPath, const std::string& display);
