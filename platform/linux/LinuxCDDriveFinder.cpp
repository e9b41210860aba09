#include "platform/linux/LinuxCDDriveFinder.h"

#include "platform/linux/MountTable.h"

#include <sstream>

std::string LinuxCDDriveFinder::FirstDriveName(const std::string& cdromInfo)
{
    std::istringstream lines(cdromInfo);
    std::string line;
    const std::string label = "drive name:";
    while (std::getline(lines, line)) {
        if (line.compare(0, label.size(), label) != 0)
            continue;
        std::istringstream names(line.substr(label.size()));
        std::string name;
        names >> name;
        return name;
    }
    return {};
}

std::string LinuxCDDriveFinder::MountPointOf(const std::string& device, const std::string& mounts)
{
    for (const MountEntry& mount : ParseMountTable(mounts))
        if (mount.device == device)
            return mount.mountPoint;
    return {};
}

std::optional<CDDrive> LinuxCDDriveFinder::FindCDDrive() const
{
    const std::string name = FirstDriveName(ReadWholeFile(m_cdromInfoPath));
    if (name.empty())
        return std::nullopt;
    CDDrive drive;
    drive.device = m_deviceDirectory + name;
    drive.mountPoint = MountPointOf(drive.device, ReadWholeFile(m_mountsPath));
    return drive;
}
