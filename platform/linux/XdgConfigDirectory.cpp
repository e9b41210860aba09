#include "platform/linux/XdgConfigDirectory.h"

#include "platform/linux/SafePath.h"
#include "platform/linux/XdgConfigHome.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcConfigDirectory, "tallowick.platform", QtWarningMsg)

std::string XdgConfigDirectory::WindowsDirectory() const
{
    const std::string base = XdgConfigHome();
    if (base.empty())
        return "unknown";
    const std::string directory = base + "/tallowick";
    // Private to the user, as the base directory rules ask. A directory that
    // cannot be made is left to the settings writes, which report their own
    // failure.
    if (!SafePath::createPrivateFolders(directory))
        qCWarning(lcConfigDirectory) << "cannot create" << directory.c_str();
    return directory;
}
