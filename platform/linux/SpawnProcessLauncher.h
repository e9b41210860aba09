#pragma once

#include "platform/ProcessLauncher.h"
#include "platform/linux/FileDescriptor.h"

#include <QObject>

#include <cstddef>
#include <vector>

class QSocketNotifier;

// Starts programs with posix_spawn, which does not copy this process's
// memory the way fork does, so a start costs little and the user-interface
// thread hardly waits. The child gets a session of its own, /dev/null as its
// standard streams and no other descriptor of this process. Each child is
// watched through a pidfd and reaped as soon as it ends: no zombie stays
// behind, nothing blocks, and the process-wide SIGCHLD handling is left alone.
class SpawnProcessLauncher final : public QObject, public ProcessLauncher
{
public:
    SpawnProcessLauncher() = default;
    // Children still running carry on on their own.
    ~SpawnProcessLauncher() override = default;
    SpawnProcessLauncher(const SpawnProcessLauncher&) = delete;
    SpawnProcessLauncher& operator=(const SpawnProcessLauncher&) = delete;

    bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
        const std::string& workingDirectory) override;

    // Children started and not reaped yet.
    std::size_t unreapedChildren() const { return m_children.size(); }

private:
    struct Child
    {
        int pid;
        FileDescriptor pidfd;
        QSocketNotifier* notifier;
    };
    void watch(int pid);
    void reap(int pidfd);

    std::vector<Child> m_children;
};
