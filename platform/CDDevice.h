#pragma once

#include <cstdint>
#include <string>

// The optical drive itself, addressed by the device path that the drive
// search found. Every call opens the device anew and keeps nothing, so calls
// may come from any thread.
class CDDevice
{
public:
    virtual ~CDDevice() = default;

    // Opens (true) or closes the tray. A slow drive may take seconds to
    // answer, so callers keep this off the user-interface thread. False
    // when the drive could not be opened or refused the command.
    virtual bool moveTray(const std::string& device, bool open) = 0;
    // The size of the medium in bytes; 0 without a medium or when the drive
    // cannot be asked.
    virtual std::uint64_t mediumSize(const std::string& device) const = 0;
    // Where the disc in the drive is mounted now; empty when it is not.
    virtual std::string mountPoint(const std::string& device) const = 0;
};
