// Writes the program's icon as the PNG files that are installed, one per
// size, drawn by the same code that draws the window's and the tray's
// icon, so the installed icons always show what the program shows.
// Usage: tallowick_icons FOLDER
#include "core/Pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: tallowick_icons FOLDER\n");
        return 2;
    }
    const QString folder = arguments.at(1);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    for (const int size : Pictures::installedIconSizes) {
        const QString file = folder + QStringLiteral("/tallowick-%1.png").arg(size);
        if (!Pictures::iconOfSize(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
