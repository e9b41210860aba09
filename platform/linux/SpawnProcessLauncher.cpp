#include "platform/linux/SpawnProcessLauncher.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLauncher, "tallowick.launcher", QtWarningMsg)

namespace {

// The spawn attributes and file actions of one start, released on every
// path out.
class SpawnSetup
{
public:
    explicit SpawnSetup(const std::string& workingDirectory)
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // A descriptor that some library opened without close-on-exec would
        // otherwise live on in the child, for as long as the child runs.
        posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1);
        if (!workingDirectory.empty())
            posix_spawn_file_actions_addchdir_np(&m_actions, workingDirectory.c_str());

        posix_spawnattr_init(&m_attributes);
        sigset_t set;
        sigemptyset(&set);
        posix_spawnattr_setsigmask(&m_attributes, &set);
        // Signals this process ignores would stay ignored across exec.
        sigfillset(&set);
        posix_spawnattr_setsigdefault(&m_attributes, &set);
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&m_attributes);
        posix_spawn_file_actions_destroy(&m_actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    const posix_spawn_file_actions_t* actions() const { return &m_actions; }
    const posix_spawnattr_t* attributes() const { return &m_attributes; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

} // namespace

bool SpawnProcessLauncher::startDetached(
    const std::string& program, const std::vector<std::string>& arguments, const std::string& workingDirectory)
{
    if (program.empty())
        return false;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    QElapsedTimer blocked;
    blocked.start();
    const SpawnSetup setup(workingDirectory);
    pid_t pid = 0;
    // A program name without a slash is looked up on PATH; with a slash it
    // is used as it is.
    const int error = posix_spawnp(&pid, program.c_str(), setup.actions(), setup.attributes(), argv.data(), environ);
    if (error != 0) {
        qCDebug(lcLauncher) << "cannot start" << program.c_str() << ":" << std::strerror(error);
        return false;
    }
    // The time this thread waited for the start (benchmark figure).
    qCDebug(lcLauncher) << "started" << program.c_str() << "as" << pid << "in" << blocked.nsecsElapsed() / 1000
                        << "us";
    watch(pid);
    return true;
}

void SpawnProcessLauncher::watch(int pid)
{
    // The child cannot be reaped by anyone else before this, so the pid
    // still names it even when it has already ended.
    // Called directly: this C library's pidfd header lacks C linkage for C++.
    FileDescriptor pidfd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    if (!pidfd.valid()) {
        qCWarning(lcLauncher) << "cannot watch child" << pid << ":" << std::strerror(errno)
                              << "- it stays a zombie once it ends";
        return;
    }
    const int watched = pidfd.get();
    auto* notifier = new QSocketNotifier(watched, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, watched] { reap(watched); });
    m_children.push_back(Child { pid, std::move(pidfd), notifier });
}

void SpawnProcessLauncher::reap(int pidfd)
{
    const auto child = std::find_if(
        m_children.begin(), m_children.end(), [pidfd](const Child& c) { return c.pidfd.get() == pidfd; });
    if (child == m_children.end())
        return;
    // A pidfd turns readable when its process has ended, so this never waits.
    if (::waitpid(child->pid, nullptr, WNOHANG) == 0)
        return;
    qCDebug(lcLauncher) << "child" << child->pid << "ended";
    // The notifier is inside its own signal: it goes once that returns.
    child->notifier->setEnabled(false);
    child->notifier->deleteLater();
    m_children.erase(child);
}
