#include "platform/linux/FlockSingleInstance.h"

#include "platform/ConfigDirectory.h"
#include "platform/linux/SafePath.h"

#include <QLoggingCategory>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "tallowick.platform", QtWarningMsg)

namespace {

// Why the open lock file is not one to lock; empty when it is.
std::string refusalOf(int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return std::strerror(errno);
    if (!S_ISREG(info.st_mode))
        return "it is not a regular file";
    if (info.st_uid != ::geteuid())
        return "it belongs to another user";
    return {};
}

} // namespace

FlockSingleInstance::FlockSingleInstance(std::string lockPath)
    : m_lockPath(std::move(lockPath))
{
}

bool FlockSingleInstance::claim()
{
    if (m_fd.valid())
        return true;
    // Never through a link, and only a file of our own: another user's lock
    // file would let them stop every start. Without a usable lock file there
    // is nothing to coordinate with, so the program runs.
    FileDescriptor fd(
        ::open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    const std::string refusal = fd.valid() ? refusalOf(fd.get()) : std::strerror(errno);
    if (!refusal.empty()) {
        qCWarning(lcInstance) << "cannot take the lock" << m_lockPath.c_str() << "because" << refusal.c_str()
                              << "- running without it, another copy may run too";
        return true;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    m_fd = std::move(fd);
    return true;
}

std::string FlockSingleInstance::defaultLockPath(const ConfigDirectory& fallback)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info
    {
    };
    if (runtime && runtime[0] == '/' && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode)
        && SafePath::folderRefusal(runtime).empty())
        return std::string(runtime) + "/tallowick.lock";
    return fallback.WindowsDirectory() + "/tallowick.lock";
}
