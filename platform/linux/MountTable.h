#pragma once

#include <string>
#include <vector>

// One line of a mounts table (/proc/self/mounts, fstab format), its octal
// escapes (\040 for a space, ...) decoded.
struct MountEntry
{
    std::string device;
    std::string mountPoint;
    std::string type;
};

std::vector<MountEntry> ParseMountTable(const std::string& text);

// The file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
