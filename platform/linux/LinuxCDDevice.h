#pragma once

#include "platform/CDDevice.h"

#include <memory>
#include <string>

class UDisksEject;

// The drive through the kernel's CD-ROM driver: the tray ioctls and the
// medium's size on the device opened without blocking, the mount point from
// the mount table. A regular file in place of the device stands for a disc
// image: its size is the medium's size and it has no tray. An eject goes
// through udisks2 first, which unmounts a mounted disc as a file manager
// does; the ioctl serves when udisks2 is not there.
class LinuxCDDevice final : public CDDevice
{
public:
    explicit LinuxCDDevice(std::string mountsPath = "/proc/self/mounts");
    ~LinuxCDDevice() override;
    LinuxCDDevice(const LinuxCDDevice&) = delete;
    LinuxCDDevice& operator=(const LinuxCDDevice&) = delete;

    bool moveTray(const std::string& device, bool open) override;
    std::uint64_t mediumSize(const std::string& device) const override;
    std::string mountPoint(const std::string& device) const override;

private:
    std::string m_mountsPath;
    std::unique_ptr<UDisksEject> m_udisks;
};
