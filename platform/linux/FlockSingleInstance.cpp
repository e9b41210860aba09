#include "platform/linux/FlockSingleInstance.h"

#include <QDir>
#include <QLoggingCategory>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "tallowick.platform", QtWarningMsg)

FlockSingleInstance::FlockSingleInstance(std::string lockPath)
    : m_lockPath(std::move(lockPath))
{
}

FlockSingleInstance::~FlockSingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FlockSingleInstance::claim()
{
    if (m_fd >= 0)
        return true;
    const int fd = ::open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Without a lock file there is nothing to coordinate with; run.
        qCWarning(lcInstance) << "cannot open lock file" << m_lockPath.c_str() << std::strerror(errno);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

std::string FlockSingleInstance::defaultLockPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && QDir(QString::fromLocal8Bit(runtime)).exists())
        return std::string(runtime) + "/tallowick.lock";
    return (QDir::tempPath() + QStringLiteral("/tallowick-%1.lock").arg(::getuid())).toStdString();
}
