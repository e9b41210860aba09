#pragma once

#include "platform/DiscChangeWatch.h"
#include "platform/linux/FileDescriptor.h"

#include <memory>
#include <string>

class QSocketNotifier;

// The kernel marks the mount table as changed (an exceptional condition on
// /proc/self/mounts) whenever a filesystem is mounted or unmounted. A disc
// is usable only once it is mounted, so that change is the one to watch;
// nothing runs while nothing changes.
class MountTableWatch final : public DiscChangeWatch
{
public:
    explicit MountTableWatch(const std::string& mountsPath = "/proc/self/mounts");
    ~MountTableWatch() override;
    MountTableWatch(const MountTableWatch&) = delete;
    MountTableWatch& operator=(const MountTableWatch&) = delete;

    // False when the mount table could not be opened.
    bool usable() const { return m_fd.valid(); }

    void start(std::function<void()> changed) override;
    void stop() override;
    bool isWatching() const override;

private:
    void report();

    FileDescriptor m_fd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_changed;
};
