#pragma once

#include "platform/SingleInstance.h"
#include "platform/linux/FileDescriptor.h"

#include <string>

class ConfigDirectory;

// An exclusive flock on a lock file. The kernel drops the lock when the
// holder dies, so a killed copy never blocks the next start. A lock file
// that is a link, not a regular file or another user's is not used: that
// is logged, and the program then runs without a claim.
class FlockSingleInstance final : public SingleInstance
{
public:
    explicit FlockSingleInstance(std::string lockPath);
    ~FlockSingleInstance() override = default;
    FlockSingleInstance(const FlockSingleInstance&) = delete;
    FlockSingleInstance& operator=(const FlockSingleInstance&) = delete;

    bool claim() override;
    bool held() const override { return m_fd.valid(); }

    // $XDG_RUNTIME_DIR/tallowick.lock, or tallowick.lock in the settings
    // folder when no safe runtime directory is set (one that the user owns
    // and no one else can write).
    static std::string defaultLockPath(const ConfigDirectory& fallback);

private:
    std::string m_lockPath;
    FileDescriptor m_fd;
};
