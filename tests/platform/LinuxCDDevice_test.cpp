#include "platform/linux/LinuxCDDevice.h"
#include "platform/linux/LinuxCDDriveLayer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// A directory laid out as the end-to-end tests lay out their stand-in
// drive: the driver's drive list, a mount table and a device file.
struct StandInDrive
{
    QTemporaryDir dir;
    std::string root = dir.path().toStdString() + "/";

    StandInDrive()
    {
        std::filesystem::create_directories(root + "dev");
        std::filesystem::create_directories(root + "my disc");
        std::ofstream(root + "info") << "CD-ROM information\n\ndrive name:\t\tsr0\n";
        std::ofstream(root + "mounts") << "/dev/sda1 / ext4 rw 0 0\n"
                                       << root << "dev/sr0 " << root << "my\\040disc iso9660 ro 0 0\n";
        std::ofstream(root + "dev/sr0") << std::string(2048, 'x');
    }
    void mark() const { std::ofstream(root + TestCDDriveMarker) << ""; }
};

// Points the system bus at a socket that does not exist for one test, so
// an eject never reaches the machine's own udisks2.
class NoSystemBus
{
public:
    explicit NoSystemBus(const std::string& socket)
    {
        if (const char* old = std::getenv(Variable))
            m_old = old;
        ::setenv(Variable, ("unix:path=" + socket).c_str(), 1);
    }
    ~NoSystemBus()
    {
        if (m_old)
            ::setenv(Variable, m_old->c_str(), 1);
        else
            ::unsetenv(Variable);
    }
    NoSystemBus(const NoSystemBus&) = delete;
    NoSystemBus& operator=(const NoSystemBus&) = delete;

private:
    static constexpr const char* Variable = "DBUS_SYSTEM_BUS_ADDRESS";
    std::optional<std::string> m_old;
};

TEST(LinuxCDDeviceTest, AnImageFileHasItsSizeAndNoTray)
{
    StandInDrive drive;
    const NoSystemBus noBus(drive.root + "no_system_bus");
    LinuxCDDevice device(drive.root + "mounts");

    EXPECT_EQ(device.mediumSize(drive.root + "dev/sr0"), 2048u);
    EXPECT_EQ(device.mountPoint(drive.root + "dev/sr0"), drive.root + "my disc");
    EXPECT_FALSE(device.moveTray(drive.root + "dev/sr0", true));

    EXPECT_EQ(device.mediumSize(drive.root + "dev/sr1"), 0u);
    EXPECT_EQ(device.mountPoint(drive.root + "dev/sr1"), "");
    EXPECT_FALSE(device.moveTray(drive.root + "dev/sr1", false));
}

// Restores the environment setting a test changed.
class TestDriveVariable
{
public:
    explicit TestDriveVariable(const std::string& value) { ::setenv(TestCDDriveVariable, value.c_str(), 1); }
    ~TestDriveVariable() { ::unsetenv(TestCDDriveVariable); }
    TestDriveVariable(const TestDriveVariable&) = delete;
    TestDriveVariable& operator=(const TestDriveVariable&) = delete;
};

TEST(CDDriveLayerTest, TheStandInDriveNeedsItsMarkerFile)
{
    StandInDrive drive;
    const TestDriveVariable variable(drive.root);
    const std::optional<CDDrive> system = createLinuxCDDriveLayer().finder->FindCDDrive();
    EXPECT_TRUE(!system || system->device.rfind(drive.root, 0) != 0)
        << "a directory without the marker must not stand in for the system's drives";

    drive.mark();
    const CDDriveLayer layer = createLinuxCDDriveLayer();
    const std::optional<CDDrive> found = layer.finder->FindCDDrive();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->device, drive.root + "dev/sr0");
    EXPECT_EQ(layer.device->mountPoint(found->device), drive.root + "my disc");
    EXPECT_EQ(layer.device->mediumSize(found->device), 2048u);
}

} // namespace
