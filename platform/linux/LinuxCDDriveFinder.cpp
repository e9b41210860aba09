/*
 * Picks the kernel's lowest-numbered CD drive from the driver's info text and looks up its mount
 * point in the mount table. Both texts are read from their paths on each FindCDDrive call.
 */
#include "platform/linux/LinuxCDDriveFinder.h"

#include "platform/linux/MountTable.h"

#include <sstream>
#include <tuple>

namespace {

// Orders drive names by their letters, then by their number as a number,
// so sr2 comes before sr10.
bool numberedBefore(const std::string& a, const std::string& b)
{
    // Splits a name into a tuple so that shorter numbers sort first. "sr10" gives ("sr", 2, "10")
    // and "sr2" gives ("sr", 1, "2"), so sr2 comes first.
    const auto split = [](const std::string& name) {
        const std::size_t digits = name.find_first_of("0123456789");
        const std::string letters = name.substr(0, digits);
        // A name without digits gets length 0, so it sorts before numbered names with the same
        // letters.
        const std::string number = digits == std::string::npos ? std::string() : name.substr(digits);
        return std::tuple(letters, number.size(), number);
    };
    return split(a) < split(b);
}

} // namespace

std::string LinuxCDDriveFinder::FirstDriveName(const std::string& cdromInfo)
{
    std::istringstream lines(cdromInfo);
    std::string line;
    const std::string label = "drive name:";
    while (std::getline(lines, line)) {
        // Only the first "drive name:" line is read.
        if (line.compare(0, label.size(), label) != 0)
            continue;
        std::istringstream names(line.substr(label.size()));
        std::string first;
        for (std::string name; names >> name;) {
            // Keeps the smallest name. On a tie, the earlier one stays.
            if (first.empty() || numberedBefore(name, first))
                first = name;
        }
        return first;
    }
    return {};
}

std::string LinuxCDDriveFinder::MountPointOf(const std::string& device, const std::string& mounts)
{
    // The first entry for the device wins.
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
    // Plain concatenation, so the device directory must end with a slash.
    drive.device = m_deviceDirectory + name;
    drive.mountPoint = MountPointOf(drive.device, ReadWholeFile(m_mountsPath));
    return drive;
}
