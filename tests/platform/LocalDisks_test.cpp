#include "platform/linux/LocalDisks.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A stand-in for /sys: each device folder where the kernel puts it, its
// attributes as files, and class/block/NAME linking to it.
class SysfsStandIn
{
public:
    SysfsStandIn() { fs::create_directories(root() / "class" / "block"); }

    fs::path root() const { return m_dir.path().toStdString(); }

    // A disk below the given bus folder, with its removable attribute.
    fs::path disk(const std::string& bus, const std::string& name, bool removable)
    {
        const fs::path folder = root() / "devices" / bus / "block" / name;
        fs::create_directories(folder);
        std::ofstream(folder / "removable") << (removable ? "1\n" : "0\n");
        link(folder);
        return folder;
    }
    fs::path partition(const fs::path& disk, const std::string& name)
    {
        const fs::path folder = disk / name;
        fs::create_directories(folder);
        std::ofstream(folder / "partition") << "1\n";
        link(folder);
        return folder;
    }
    // A device mapper volume over the named devices.
    void mapped(const std::string& name, const std::vector<fs::path>& below)
    {
        const fs::path folder = disk("virtual", name, false);
        fs::create_directories(folder / "slaves");
        for (const fs::path& device : below)
            fs::create_directory_symlink(device, folder / "slaves" / device.filename());
    }

private:
    void link(const fs::path& folder)
    {
        fs::create_directory_symlink(folder, root() / "class" / "block" / folder.filename());
    }

    QTemporaryDir m_dir;
};

// One machine's mounts: which are the system's own disks.
TEST(LocalDisksTest, LeavesOutRemovableOpticalLoopAndNetworkFilesystems)
{
    SysfsStandIn sysfs;
    const fs::path sda = sysfs.disk("pci0/ata1", "sda", false);
    const fs::path sda1 = sysfs.partition(sda, "sda1");
    sysfs.partition(sda, "sda3");
    const fs::path nvme = sysfs.disk("pci0/nvme0", "nvme0n1", false);
    const fs::path nvmeHome = sysfs.partition(nvme, "nvme0n1p2");
    const fs::path stick = sysfs.disk("pci0/usb1", "sdb", true);
    const fs::path stick1 = sysfs.partition(stick, "sdb1");
    // An optical drive under a name of its own: SCSI peripheral type 5.
    const fs::path dvd = sysfs.disk("pci0/ata2", "sdc", false);
    fs::create_directories(dvd / "device");
    std::ofstream(dvd / "device" / "type") << "5\n";
    sysfs.disk("pci0/ata3", "sr0", true);
    sysfs.disk("virtual", "loop3", false);
    const fs::path loopImage = sysfs.disk("virtual", "vdimage", false);
    fs::create_directories(loopImage / "loop");
    sysfs.disk("virtual", "nbd0", false);
    sysfs.disk("virtual", "zram0", false);
    sysfs.mapped("dm-0", { sda1 });
    sysfs.mapped("dm-1", { stick1 });
    sysfs.mapped("dm-2", { nvmeHome, stick1 });

    struct Row
    {
        const char* line;
        bool local;
    };
    const std::vector<Row> rows {
        { "/dev/sda1 / ext4 rw 0 0", true },
        { "/dev/nvme0n1p2 /home ext4 rw 0 0", true },
        { "/dev/sda3 /mnt/windows fuseblk rw 0 0", true },
        { "/dev/dm-0 /srv ext4 rw 0 0", true },
        { "/dev/sda1 /mnt/again ext4 rw 0 0", true },
        { "/dev/sdb1 /media/user/STICK vfat rw 0 0", false },
        { "/dev/sdc /media/user/DVD udf ro 0 0", false },
        { "/dev/sr0 /media/user/DISC iso9660 ro 0 0", false },
        { "/dev/loop3 /snap/core/1 squashfs ro 0 0", false },
        { "/dev/vdimage /mnt/image ext4 ro 0 0", false },
        { "/dev/nbd0 /mnt/nbd ext4 rw 0 0", false },
        { "/dev/zram0 /var/cache ext4 rw 0 0", false },
        { "/dev/dm-1 /media/user/Secret ext4 rw 0 0", false },
        { "/dev/dm-2 /data btrfs rw 0 0", false },
        { "server:/export /mnt/nfs nfs4 rw 0 0", false },
        { "//server/sda1 /mnt/share cifs rw 0 0", false },
        { "/dev/sda1 /mnt/odd nfs rw 0 0", false },
        { "user@host:/home /mnt/ssh fuse.sshfs rw 0 0", false },
        { "/home/user/sda1 /tmp/.mount_app fuse.app rw 0 0", false },
        { "tmpfs /tmp tmpfs rw 0 0", false },
        { "proc /proc proc rw 0 0", false },
        { "/dev/sdz9 /mnt/gone ext4 rw 0 0", false },
        { "/dev/.. /mnt/dots ext4 rw 0 0", false },
        { "/dev/null /mnt/null ext4 rw 0 0", false },
    };

    const LocalDisks disks(sysfs.root());
    std::string table;
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        const std::vector<MountEntry> mount = ParseMountTable(row.line);
        ASSERT_EQ(mount.size(), 1u);
        EXPECT_EQ(disks.holds(mount[0]), row.local) << row.line;
        table += std::string(row.line) + "\n";
        if (row.local)
            expected.push_back(mount[0].mountPoint);
    }
    EXPECT_EQ(disks.mountPoints(table), expected);
}

// A loop of stacked devices ends instead of running forever.
TEST(LocalDisksTest, ADeviceStackedOnItselfIsNoDisk)
{
    SysfsStandIn sysfs;
    const fs::path folder = sysfs.disk("virtual", "dm-7", false);
    fs::create_directories(folder / "slaves");
    fs::create_directory_symlink(folder, folder / "slaves" / "dm-7");
    EXPECT_FALSE(LocalDisks(sysfs.root()).holds({ "/dev/dm-7", "/x", "ext4" }));
}

} // namespace
