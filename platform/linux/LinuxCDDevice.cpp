/*
 * Drives a CD drive's tray, measures its medium and finds its mount point. An eject first asks
 * udisks2 through the held UDisksEject. Only when that gives no answer does the kernel ioctl run
 * on a descriptor opened without blocking. A tray close always uses the ioctl. The mount point is
 * read afresh from the mount table on each call.
 */
#include "platform/linux/LinuxCDDevice.h"

#include "platform/linux/FileDescriptor.h"
#include "platform/linux/LinuxCDDriveFinder.h"
#include "platform/linux/MountTable.h"
#include "platform/linux/UDisksEject.h"

#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
// <climits> first: the CD-ROM header uses INT_MAX without including it.
#include <climits>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcCdDevice, "tallowick.cd.device", QtWarningMsg)

namespace {

// Opened without blocking: a drive without a disc (or with its tray open)
// still opens, and nothing waits for the disc to spin up.
FileDescriptor openDevice(const std::string& device)
{
    return FileDescriptor(::open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
}

} // namespace

LinuxCDDevice::LinuxCDDevice(std::string mountsPath)
    : m_mountsPath(std::move(mountsPath))
    , m_udisks(std::make_unique<UDisksEject>())
{
}

LinuxCDDevice::~LinuxCDDevice() = default;

// Returns true only when the tray moved.
bool LinuxCDDevice::moveTray(const std::string& device, bool open)
{
    if (open) {
        // An answer from udisks2 is final, even a false one. The ioctl runs only when eject
        // returns no value.
        if (const std::optional<bool> ejected = m_udisks->eject(device))
            return *ejected;
    }
    const FileDescriptor file = openDevice(device);
    if (!file.valid()) {
        qCDebug(lcCdDevice) << "cannot open" << device.c_str() << std::strerror(errno);
        return false;
    }
    // The device must open even with no disc, which the non-blocking open allows.
    if (::ioctl(file.get(), open ? CDROMEJECT : CDROMCLOSETRAY, 0) != 0) {
        qCDebug(lcCdDevice) << "tray" << (open ? "open" : "close") << "failed on" << device.c_str()
                            << std::strerror(errno);
        return false;
    }
    qCDebug(lcCdDevice) << "tray" << (open ? "opened" : "closed") << "on" << device.c_str();
    return true;
}

// Returns 0 on any failure. A regular file stands for a disc image and reports its byte size. A
// block device reports the medium's size in bytes through BLKGETSIZE64.
std::uint64_t LinuxCDDevice::mediumSize(const std::string& device) const
{
    const FileDescriptor file = openDevice(device);
    struct stat status
    {
    };
    if (!file.valid() || ::fstat(file.get(), &status) != 0)
        return 0;
    if (S_ISREG(status.st_mode))
        return std::uint64_t(status.st_size);
    std::uint64_t size = 0;
    // Any other file type, such as a character device, gives 0.
    if (!S_ISBLK(status.st_mode) || ::ioctl(file.get(), BLKGETSIZE64, &size) != 0)
        return 0;
    return size;
}

std::string LinuxCDDevice::mountPoint(const std::string& device) const
{
    return LinuxCDDriveFinder::MountPointOf(device, ReadWholeFile(m_mountsPath));
}
