#pragma once

#include "platform/CDDriveFinder.h"

#include <string>

// Finds the first drive that the kernel's CD-ROM driver lists, and where
// the disc in it is mounted. The file paths and the device directory are
// parameters so that tests can hand in their own copies.
class LinuxCDDriveFinder final : public CDDriveFinder
{
public:
    explicit LinuxCDDriveFinder(std::string cdromInfoPath = "/proc/sys/dev/cdrom/info",
        std::string mountsPath = "/proc/self/mounts", std::string deviceDirectory = "/dev/")
        : m_cdromInfoPath(std::move(cdromInfoPath))
        , m_mountsPath(std::move(mountsPath))
        , m_deviceDirectory(std::move(deviceDirectory))
    {
    }

    std::optional<CDDrive> FindCDDrive() const override;

    // The drive with the lowest number on the "drive name:" line of the
    // driver's info text ("sr0"; the line lists the newest drive first),
    // empty when it lists none.
    static std::string FirstDriveName(const std::string& cdromInfo);
    // The mount point of a device in a mounts table (fstab format, octal
    // escapes decoded), empty when the device is not mounted.
    static std::string MountPointOf(const std::string& device, const std::string& mounts);

private:
    std::string m_cdromInfoPath;
    std::string m_mountsPath;
    std::string m_deviceDirectory;
};
