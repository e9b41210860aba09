#include "platform/linux/LinuxCDDriveLayer.h"

#include "platform/PollingDiscWatch.h"
#include "platform/linux/LinuxCDDevice.h"
#include "platform/linux/LinuxCDDriveFinder.h"
#include "platform/linux/MountTableWatch.h"

#include <QLoggingCategory>

#include <cstdlib>
#include <filesystem>

Q_LOGGING_CATEGORY(lcCdLayer, "tallowick.cd.layer", QtWarningMsg)

namespace {

// The directory that TALLOWICK_TEST_CD_DRIVE names, when it holds the
// marker file; empty otherwise, which is every ordinary start.
std::string TestDriveDirectory()
{
    const char* value = std::getenv(TestCDDriveVariable);
    if (value == nullptr || *value == '\0')
        return {};
    std::error_code error;
    const std::filesystem::path directory(value);
    if (!std::filesystem::is_regular_file(directory / TestCDDriveMarker, error)) {
        qCWarning(lcCdLayer) << TestCDDriveVariable << "is ignored: no" << TestCDDriveMarker << "in" << value;
        return {};
    }
    std::string absolute = std::filesystem::absolute(directory, error).lexically_normal().string();
    while (absolute.size() > 1 && absolute.back() == '/')
        absolute.pop_back();
    return absolute + "/";
}

} // namespace

CDDriveLayer createLinuxCDDriveLayer()
{
    CDDriveLayer layer;
    const std::string test = TestDriveDirectory();
    if (!test.empty()) {
        // A stand-in system: the driver's drive list in "info", the mount
        // table in "mounts", the devices under "dev/". Its mount table is a
        // plain file that never signals, so it is polled.
        qCWarning(lcCdLayer) << "test CD drive in" << test.c_str();
        layer.finder = std::make_unique<LinuxCDDriveFinder>(test + "info", test + "mounts", test + "dev/");
        layer.device = std::make_unique<LinuxCDDevice>(test + "mounts");
        layer.watch = std::make_unique<PollingDiscWatch>();
        return layer;
    }
    layer.finder = std::make_unique<LinuxCDDriveFinder>();
    layer.device = std::make_unique<LinuxCDDevice>();
    auto mounts = std::make_unique<MountTableWatch>();
    if (mounts->usable())
        layer.watch = std::move(mounts);
    else
        layer.watch = std::make_unique<PollingDiscWatch>();
    return layer;
}
