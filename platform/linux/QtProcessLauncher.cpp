/*
 * Converts the neutral strings to Qt strings and has QProcess start the program detached, in the
 * given working directory, returning whether it started. CreateProcessLauncher hands out this
 * implementation.
 */
#include "platform/linux/QtProcessLauncher.h"

#include <QProcess>
#include <QStringList>

bool QtProcessLauncher::startDetached(
    const std::string& program, const std::vector<std::string>& arguments, const std::string& workingDirectory)
{
    QStringList args;
    for (const std::string& argument : arguments)
        args << QString::fromStdString(argument);
    return QProcess::startDetached(
        QString::fromStdString(program), args, QString::fromStdString(workingDirectory));
}

std::unique_ptr<ProcessLauncher> CreateProcessLauncher()
{
    return std::make_unique<QtProcessLauncher>();
}
