#include "platform/windows/SettingsTakeover.h"

#include "platform/AtomicFile.h"

namespace {

// The bound of the settings file: a larger one is no settings file.
constexpr std::uint64_t SettingsSizeLimit = 4u * 1024 * 1024;

} // namespace

bool TakeOverOldSettings(AtomicFile& files, const std::string& oldPath, const std::string& newPath)
{
    if (files.read(newPath, 0).status != AtomicFile::ReadStatus::Missing)
        return false;
    const AtomicFile::Content old = files.read(oldPath, SettingsSizeLimit);
    if (old.status != AtomicFile::ReadStatus::Ok)
        return false;
    return files.replace(newPath, old.bytes).has_value();
}
