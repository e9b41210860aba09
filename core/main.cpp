#include "core/Application.h"
#include "core/CommandLine.h"
#include "platform/DisplayProbe.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[])
{
    const CommandLine command = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (command.action != CommandLine::Action::Run) {
        (command.exitCode == 0 ? std::cout : std::cerr) << command.text;
        return command.exitCode;
    }

    const char* display = std::getenv("DISPLAY");
    const char* qtPlatform = std::getenv("QT_QPA_PLATFORM");
    const bool xChosen = (!qtPlatform || !*qtPlatform) && display && *display;
    if (!DisplayAvailable(display, std::getenv("WAYLAND_DISPLAY"), qtPlatform)
        || (xChosen && !XDisplayReachable(display))) {
        std::cerr << NoDisplayMessage(argv[0], display ? display : "");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallowick"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // The window spends most of its life hidden; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Application tallowick;
    return tallowick.run();
}
