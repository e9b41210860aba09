#include "platform/linux/XdgConfigDirectory.h"

#include "platform/linux/XdgConfigHome.h"

#include <QLoggingCategory>

#include <filesystem>

Q_LOGGING_CATEGORY(lcConfigDirectory, "tallowick.platform")

std::string XdgConfigDirectory::WindowsDirectory() const
{
    const std::string base = XdgConfigHome();
    if (base.empty())
        return "unknown";
    const std::string directory = base + "/tallowick";
    // A directory that cannot be made is left to the settings writes, which
    // report their own failure.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        qCWarning(lcConfigDirectory) << "cannot create" << directory.c_str() << error.message().c_str();
    return directory;
}

std::unique_ptr<ConfigDirectory> CreateConfigDirectory()
{
    return std::make_unique<XdgConfigDirectory>();
}
