/*
 * Starts a file given by its path. A file that exists and is executable runs detached in its own
 * folder with no arguments, and any other existing file is passed to xdg-open. An empty or absent
 * path does nothing, and a start that fails is only logged.
 */
#include "core/DesktopProgramStarter.h"

#include "core/Logging.h"
#include <QFileInfo>
#include <QProcess>

void DesktopProgramStarter::startProgram(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return;
    const bool started = info.isFile() && info.isExecutable()
        ? QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath())
        : QProcess::startDetached(QStringLiteral("xdg-open"), { info.absoluteFilePath() });
    if (!started)
        qCDebug(lcCore) << "could not start" << file;
}
