/*
 * Resolves the path to an absolute file and starts it through the ProcessLauncher, either directly
 * or via xdg-open.
 */
#include "apps/DesktopProgramStarter.h"

#include "apps/AppsLogging.h"
#include "platform/ProcessLauncher.h"

#include <QFileInfo>

DesktopProgramStarter::DesktopProgramStarter(ProcessLauncher& launcher)
    : m_launcher(launcher)
{
}

void DesktopProgramStarter::startProgram(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    if (path.empty() || !info.exists())
        return;
    const std::string file = info.absoluteFilePath().toStdString();
    // A directory, or a file without execute permission, takes the xdg-open branch.
    const bool started = info.isFile() && info.isExecutable()
        ? m_launcher.startDetached(file, {})
        : m_launcher.startDetached("xdg-open", { file });
    if (!started)
        qCDebug(lcApps) << "could not start" << info.absoluteFilePath();
}
