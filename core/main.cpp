/*
 * Parses the command line, and for anything but a run prints the command's text and exits with its
 * code. Otherwise it checks the X display, builds Qt's argument list with an optional platform
 * plugin, names the application and hands control to Application::run.
 */
#include "core/Application.h"
#include "core/CommandLine.h"
#include "platform/DisplayProbe.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    const CommandLine command = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (command.action != CommandLine::Action::Run) {
        std::FILE* out = command.exitCode == 0 ? stdout : stderr;
        // Only a failed write to stdout becomes an error; a failed write to stderr keeps the
        // command's own exit code.
        if (!WriteAll(out, command.text) && out == stdout) {
            std::fprintf(stderr, "tallowick: write error: %s\n", std::strerror(errno));
            return 1;
        }
        return command.exitCode;
    }

    // Qt aborts when it cannot reach its display, so the program asks first.
    const char* display = std::getenv("DISPLAY");
    if (NeedsXDisplay() && (!XDisplayNamed(display) || !XDisplayReachable(display))) {
        std::fputs(NoDisplayMessage(argv[0], display ? display : "").c_str(), stderr);
        return 1;
    }
    // A writable array, because Qt's argument list takes char* and a string literal cannot go in
    // directly.
    char platformOption[] = "-platform";
    std::string platformName = QtPlatformPlugin();
    std::vector<char*> qtArguments(argv, argv + argc);
    if (!platformName.empty())
        qtArguments.insert(qtArguments.begin() + 1, { platformOption, platformName.data() });
    // The count leaves out the null pushed next, which keeps argv[argc] null as the C convention
    // expects.
    int qtArgumentCount = int(qtArguments.size());
    qtArguments.push_back(nullptr);

    // QApplication keeps references to the count and the list, so qtArguments and platformName
    // must outlive app; both do, since they live until main returns.
    QApplication app(qtArgumentCount, qtArguments.data());
    QApplication::setApplicationName(QStringLiteral("Tallowick"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallowick"));
    // The window spends most of its life hidden; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Application tallowick;
    return tallowick.run();
}
