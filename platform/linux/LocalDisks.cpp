#include "platform/linux/LocalDisks.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Stacked devices go no deeper in practice; the bound only stops a loop.
constexpr int MaxStackDepth = 8;

constexpr std::array<std::string_view, 12> NetworkFilesystems { "nfs", "nfs4", "cifs", "smb3", "smbfs",
    "ncpfs", "afs", "ceph", "9p", "glusterfs", "lustre", "coda" };
// Kernel names of devices that are no fixed disk whatever their attributes:
// loop devices, optical drives, RAM disks, network block devices, floppies.
constexpr std::array<std::string_view, 8> NonDiskPrefixes { "loop", "sr", "scd", "ram", "zram", "nbd", "rbd",
    "fd" };

// Network filesystems, and user-space ones (sshfs, an AppImage's mount)
// other than those on a block device (fuseblk: NTFS, exFAT).
bool IsRemoteOrUserSpace(std::string_view type)
{
    return type == "fuse" || type.starts_with("fuse.")
        || std::find(NetworkFilesystems.begin(), NetworkFilesystems.end(), type) != NetworkFilesystems.end();
}

std::string FirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace

fs::path LocalDisks::deviceFolder(const std::string& device) const
{
    if (!device.starts_with('/'))
        return {};
    // /dev/mapper/name and /dev/disk/by-*/... are links to the kernel's name.
    std::error_code error;
    fs::path node = fs::canonical(device, error);
    if (error)
        node = device;
    else if (!fs::is_block_file(node, error))
        return {};
    const std::string name = node.filename().string();
    if (name.empty() || name == "." || name == "..")
        return {};
    const fs::path folder = m_sysfs / "class" / "block" / name;
    return Exists(folder) ? folder : fs::path();
}

bool LocalDisks::fixedDisk(const fs::path& folder, int depth) const
{
    std::error_code error;
    fs::path device = fs::canonical(folder, error);
    if (error || depth > MaxStackDepth)
        return false;
    // A partition's attributes are its disk's, one folder up.
    if (Exists(device / "partition"))
        device = device.parent_path();
    const std::string name = device.filename().string();
    for (std::string_view prefix : NonDiskPrefixes)
        if (name.starts_with(prefix))
            return false;
    if (FirstLine(device / "removable") == "1" || Exists(device / "loop"))
        return false;
    // SCSI peripheral type 5: a CD or DVD drive under another name.
    if (FirstLine(device / "device" / "type") == "5")
        return false;
    // Runs on the search's thread: no exceptions, the error form only.
    for (fs::directory_iterator below(device / "slaves", error); !error && below != fs::directory_iterator();
         below.increment(error))
        if (!fixedDisk(m_sysfs / "class" / "block" / below->path().filename(), depth + 1))
            return false;
    return true;
}

bool LocalDisks::holds(const MountEntry& mount) const
{
    if (IsRemoteOrUserSpace(mount.type))
        return false;
    const fs::path folder = deviceFolder(mount.device);
    return !folder.empty() && fixedDisk(folder, 0);
}

std::vector<std::string> LocalDisks::mountPoints(const std::string& mountTable) const
{
    std::vector<std::string> points;
    for (MountEntry& mount : ParseMountTable(mountTable))
        if (holds(mount))
            points.push_back(std::move(mount.mountPoint));
    return points;
}
