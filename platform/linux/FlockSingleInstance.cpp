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
    FileDescriptor fd(::open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    if (!fd.valid()) {
        qCWarning(lcInstance) << "cannot open lock file" << m_lockPath.c_str() << std::strerror(errno);
        return true;
    }
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        qCWarning(lcInstance) << "not using lock file" << m_lockPath.c_str() << "of another user";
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
