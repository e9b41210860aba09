#pragma once

#include "platform/linux/MountTable.h"

#include <filesystem>
#include <string>
#include <vector>

// Which mounted filesystems lie on the system's own disks, from the kernel's
// description of its block devices (sysfs). Removable media, optical
// drives, loop devices (snaps, disc images), RAM disks, network block
// devices and network filesystems do not: what is found there may vanish.
// A device mapper volume (LVM, encryption) counts by the devices under it.
class LocalDisks
{
public:
    explicit LocalDisks(std::filesystem::path sysfs = "/sys")
        : m_sysfs(std::move(sysfs))
    {
    }

    bool holds(const MountEntry& mount) const;

    // The mount points of the table whose filesystems holds() accepts, in
    // table order.
    std::vector<std::string> mountPoints(const std::string& mountTable) const;

private:
    // The device's folder under class/block; empty when it is no block device.
    std::filesystem::path deviceFolder(const std::string& device) const;
    bool fixedDisk(const std::filesystem::path& folder, int depth) const;

    std::filesystem::path m_sysfs;
};
