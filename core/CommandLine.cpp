/*
 * Reads the arguments in the manner of GNU getopt and answers with what to do, the text to print
 * and an exit status: run with 0, help or version with 0, a refusal with 2. Options are looked at
 * up to "--"; the first one decides the result at once, and an operand is refused only when no
 * option came. Also holds the help for a start without a usable display, and a write helper that
 * reports any failure.
 */
#include "core/CommandLine.h"

#include <array>

namespace {

const char* const usage = "Usage: tallowick [OPTION]\n"
                          "Put system actions on global keyboard hotkeys.\n"
                          "\n"
                          "Tallowick starts hidden (the first start shows its window); press Win + Q to\n"
                          "show or hide it. Starting it again while it runs shows the running copy.\n"
                          "Its settings live in $XDG_CONFIG_HOME/tallowick/Tallowick.ini.\n"
                          "It needs an X11 display.\n"
                          "\n"
                          "In a Wayland session it runs through XWayland, and its hotkeys see the\n"
                          "whole desktop only when it may read the keyboard devices\n"
                          "(/dev/input/event*). To allow that, add yourself to the input group and\n"
                          "log in again:\n"
                          "  sudo usermod -aG input $USER\n"
                          "Every program you run can then read every key you type, passwords\n"
                          "included, so this is your choice; Tallowick never sets it up. Without it\n"
                          "the hotkeys work only while an X11 window has the focus, and Tallowick\n"
                          "says so on its status line and in its tray icon's tooltip.\n"
                          "\n"
                          "  -h, --help     display this help and exit\n"
                          "      --version  output version information and exit\n";

const char* const version = "Tallowick 1.0\n"
                            "Copyright (C) 2024 The Tallowick developers.\n"
                            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                            "This is free software: you are free to change and redistribute it.\n"
                            "There is NO WARRANTY, to the extent permitted by law.\n";

const char* const tryHelp = "Try 'tallowick --help' for more information.\n";

CommandLine refuse(const std::string& problem)
{
    // A refusal prefixes the program name, ends its line and adds the pointer to --help; its exit
    // status is 2.
    return { CommandLine::Action::Refuse, "tallowick: " + problem + "\n" + tryHelp, 2 };
}

struct LongOption
{
    const char* name;
    CommandLine::Action action;
};
constexpr std::array<LongOption, 2> longOptions { {
    { "help", CommandLine::Action::PrintHelp },
    { "version", CommandLine::Action::PrintVersion },
} };

CommandLine print(CommandLine::Action action)
{
    // Both printed texts exit with status 0.
    return { action, action == CommandLine::Action::PrintHelp ? usage : version, 0 };
}

// "--name" or an unambiguous start of one; "--name=value" is refused.
CommandLine longOption(const std::string& argument)
{
    // Drops the leading "--"; the name runs up to the first '=', or is the whole body when there
    // is none, since find then returns npos.
    const std::string body = argument.substr(2);
    const std::string name = body.substr(0, body.find('='));
    const LongOption* found = nullptr;
    int matches = 0;
    for (const LongOption& option : longOptions) {
        const std::string full = option.name;
        // An exact name wins outright and ends the search, whatever prefixes matched before it.
        if (full == name) {
            found = &option;
            matches = 1;
            break;
        }
        // Counts the options the name is a start of: "--ver" matches only version, "--h" only
        // help.
        if (full.compare(0, name.size(), name) == 0) {
            found = &option;
            ++matches;
        }
    }
    if (matches == 0)
        return refuse("unrecognized option '" + argument + "'");
    if (matches > 1)
        return refuse("option '" + argument + "' is ambiguous");
    // A name shorter than the body means an '=' was given, so "--help=x" is refused after the name
    // has been settled.
    if (name.size() != body.size())
        return refuse("option '--" + std::string(found->name) + "' doesn't allow an argument");
    return print(found->action);
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    // Options count wherever they stand before "--", as getopt permutes
    // them; an operand is refused only when no option ended the parse.
    bool optionsEnded = false;
    const std::string* operand = nullptr;
    // Index 0 is the program path and is skipped.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 2 && argument.compare(0, 2, "--") == 0) {
            return longOption(argument);
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            // Short options may be grouped; -h is the only one.
            if (argument[1] != 'h')
                return refuse(std::string("invalid option -- '") + argument[1] + "'");
            return print(CommandLine::Action::PrintHelp);
        } else if (!operand) {
            operand = &argument;
        }
    }
    // Reached only when no option ended the parse, so "foo --help" still prints help.
    if (operand)
        return refuse("extra operand '" + *operand + "'");
    // A default CommandLine means run, with an empty text and status 0.
    return {};
}

bool WriteAll(std::FILE* stream, const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // The stream is flushed even after a short write, and ferror also catches an error left on the
    // stream by earlier writes.
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

bool XDisplayNamed(const char* display)
{
    // A null pointer and an empty string both count as no display.
    return display && *display;
}

std::string NoDisplayMessage(const std::string& programPath, const std::string& display)
{
    // An empty name says none is set; otherwise the message names the display that could not be
    // opened.
    const std::string problem = display.empty()
        ? "Tallowick needs an X11 display, and none is set (DISPLAY is empty).\n"
        : "Tallowick cannot open the X11 display " + display + ".\n";
    return problem
        + "In a Wayland session it runs through XWayland, which sets DISPLAY.\n"
          "To start it on a virtual X display:\n"
          "  Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp &\n"
          "  DISPLAY=:99 "
        + programPath + "\n";
}
