#include "core/Application.h"
#include "core/CommandLine.h"
#include "platform/DisplayProbe.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char* argv[])
{
    const CommandLine command = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (command.action != CommandLine::Action::Run) {
        std::FILE* out = command.exitCode == 0 ? stdout : stderr;
        if (!WriteAll(out, command.text) && out == stdout) {
            std::fprintf(stderr, "tallowick: write error: %s\n", std::strerror(errno));
            return 1;
        }
        return command.exitCode;
    }

    // The hotkeys are read from the X server and the windows placed on it:
    // X11 it is, also where Qt would pick Wayland. Qt aborts when it cannot
    // reach its display, so the program asks first.
    const char* display = std::getenv("DISPLAY");
    if (!XDisplayNamed(display) || !XDisplayReachable(display)) {
        std::fputs(NoDisplayMessage(argv[0], display ? display : "").c_str(), stderr);
        return 1;
    }
    // Chosen by argument, not by QT_QPA_PLATFORM: every program started from
    // here would inherit that and leave Wayland too.
    char platformOption[] = "-platform";
    char platformName[] = "xcb";
    std::vector<char*> qtArguments(argv, argv + argc);
    qtArguments.insert(qtArguments.begin() + 1, { platformOption, platformName });
    int qtArgumentCount = int(qtArguments.size());
    qtArguments.push_back(nullptr);

    QApplication app(qtArgumentCount, qtArguments.data());
    QApplication::setApplicationName(QStringLiteral("Tallowick"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallowick"));
    // The window spends most of its life hidden; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Application tallowick;
    return tallowick.run();
}
