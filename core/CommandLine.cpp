#include "core/CommandLine.h"

namespace {

const char* const usage = "Usage: tallowick [--help | --version]\n"
                          "\n"
                          "Tallowick puts system actions on global keyboard hotkeys. It starts hidden\n"
                          "(the first start shows its window); press Win + Q to show or hide it.\n"
                          "Its settings live in $XDG_CONFIG_HOME/tallowick/Tallowick.ini.\n"
                          "\n"
                          "  --help     show this text and exit\n"
                          "  --version  show the version and exit\n";

bool set(const char* value)
{
    return value && *value;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.size() <= 1)
        return {};
    if (arguments.size() == 2 && (arguments[1] == "--help" || arguments[1] == "-h"))
        return { CommandLine::Action::PrintHelp, usage, 0 };
    if (arguments.size() == 2 && arguments[1] == "--version")
        return { CommandLine::Action::PrintVersion, "Tallowick 1.0\n", 0 };
    return { CommandLine::Action::Refuse, "tallowick: unknown option '" + arguments[1] + "'\n\n" + usage, 2 };
}

bool DisplayAvailable(const char* display, const char* waylandDisplay, const char* qtPlatform)
{
    return set(display) || set(waylandDisplay) || set(qtPlatform);
}

std::string NoDisplayMessage(const std::string& programPath, const std::string& display)
{
    const std::string problem = display.empty()
        ? "Tallowick needs a graphical display, and none is set (DISPLAY is empty).\n"
        : "Tallowick cannot open the display " + display + ".\n";
    return problem
        + "To start it on a virtual X display:\n"
          "  Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp &\n"
          "  DISPLAY=:99 "
        + programPath + "\n";
}
