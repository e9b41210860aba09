#include "platform/linux/LinuxCDDriveFinder.h"

#include <fstream>
#include <sstream>

namespace {

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// Mount tables write space, tab, newline and backslash as \ooo.
std::string DecodeMountField(const std::string& field)
{
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1])
            && IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
            text += static_cast<char>(
                (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

} // namespace

std::string LinuxCDDriveFinder::ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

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
    std::istringstream lines(mounts);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string source, target;
        if (fields >> source >> target && DecodeMountField(source) == device)
            return DecodeMountField(target);
    }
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
