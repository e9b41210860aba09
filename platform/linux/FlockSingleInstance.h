#pragma once

#include "platform/SingleInstance.h"

#include <string>

// An exclusive flock on a lock file. The kernel drops the lock when the
// holder dies, so a killed copy never blocks the next start.
class FlockSingleInstance final : public SingleInstance
{
public:
    explicit FlockSingleInstance(std::string lockPath);
    ~FlockSingleInstance() override;
    FlockSingleInstance(const FlockSingleInstance&) = delete;
    FlockSingleInstance& operator=(const FlockSingleInstance&) = delete;

    bool claim() override;

    // $XDG_RUNTIME_DIR/tallowick.lock, or a per-user file in the temporary
    // directory when no runtime directory is set.
    static std::string defaultLockPath();

private:
    std::string m_lockPath;
    int m_fd = -1;
};
