#pragma once

#include <optional>
#include <string>

// The first optical drive of the system, as the Compact Disk page names it.
struct CDDrive
{
    std::string device; // such as /dev/sr0
    std::string mountPoint; // where the disc in it is mounted, empty when not mounted
};

class CDDriveFinder
{
public:
    virtual ~CDDriveFinder() = default;

    // The first optical drive, or nothing on a system without one.
    virtual std::optional<CDDrive> FindCDDrive() const = 0;
};
