#include "platform/linux/LinuxAtomicFile.h"

#include <QLoggingCategory>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcAtomicFile, "tallowick.platform", QtInfoMsg)

namespace {

// File times come from the kernel's coarse clock, which may lag by a tick
// (up to 10 ms); a file changed less than this long ago may change again
// without its times moving.
constexpr std::int64_t SettleNs = 50'000'000;

std::int64_t nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

AtomicFile::State stateOf(const struct stat& info)
{
    AtomicFile::State state;
    state.stamp.device = info.st_dev;
    state.stamp.inode = info.st_ino;
    state.stamp.size = static_cast<std::uint64_t>(info.st_size);
    state.stamp.modifiedNs = nanoseconds(info.st_mtim);
    state.stamp.changedNs = nanoseconds(info.st_ctim);
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t latest = std::max(state.stamp.modifiedNs, state.stamp.changedNs);
    state.settled = nanoseconds(now) - latest > SettleNs;
    return state;
}

// Closes the descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void close()
    {
        ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a path names: a symbolic link is followed to its target.
std::string resolveLinks(const std::string& path)
{
    struct stat info
    {
    };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

bool hasWriteBit(mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Opens a new file beside the target with a name no one else uses; the
// process's umask applies to its mode.
int createTemporary(const std::string& directory, const std::string& name, std::string& tempPath)
{
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = directory + "/." + name + "." + std::to_string(random() % 1'000'000'000'000ULL) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::unique_ptr<AtomicFile> createAtomicFile()
{
    return std::make_unique<LinuxAtomicFile>();
}

std::optional<AtomicFile::Stamp> LinuxAtomicFile::stamp(const std::string& path) const
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return stateOf(info).stamp;
}

AtomicFile::Content LinuxAtomicFile::read(const std::string& path) const
{
    Content content;
    // Non-blocking, so that a FIFO put in the file's place cannot hang us.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        content.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
        return content;
    }
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        content.status = ReadStatus::Failed;
        return content;
    }
    content.state = stateOf(info);
    content.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.bytes.size())
            content.bytes.resize(filled + 4096);
        const ssize_t got = ::read(fd.get(), content.bytes.data() + filled, content.bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            content.status = ReadStatus::Failed;
            content.bytes.clear();
            return content;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    content.bytes.resize(filled);
    content.status = ReadStatus::Ok;
    return content;
}

std::optional<AtomicFile::State> LinuxAtomicFile::replace(const std::string& path, std::string_view bytes)
{
    const std::string target = resolveLinks(path);
    const std::size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "."
        : slash == 0                                         ? "/"
                                                             : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    // A read-only file or directory refuses the write even where the rights
    // of the user (root, for one) would let the rename through.
    struct stat old
    {
    };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists
        && (!S_ISREG(old.st_mode) || !hasWriteBit(old.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
        qCDebug(lcAtomicFile) << "not a writable file:" << target.c_str();
        return std::nullopt;
    }
    struct stat folder
    {
    };
    if (::stat(directory.c_str(), &folder) != 0 || !hasWriteBit(folder.st_mode)) {
        qCDebug(lcAtomicFile) << "directory missing or read-only:" << directory.c_str();
        return std::nullopt;
    }

    std::string tempPath;
    Descriptor fd(createTemporary(directory, name, tempPath));
    if (fd.get() < 0) {
        qCDebug(lcAtomicFile) << "cannot create a file in" << directory.c_str() << std::strerror(errno);
        return std::nullopt;
    }
    bool ok = writeAll(fd.get(), bytes);
    if (ok && exists) {
        ok = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
        // Only root can hand the file back to another owner; for anyone else
        // the file was theirs already.
        if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            && ::fchown(fd.get(), old.st_uid, old.st_gid) != 0)
            qCDebug(lcAtomicFile) << "cannot keep the owner of" << target.c_str();
    }
    ok = ok && ::fsync(fd.get()) == 0 && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        qCDebug(lcAtomicFile) << "cannot replace" << target.c_str() << std::strerror(errno);
        ::unlink(tempPath.c_str());
        return std::nullopt;
    }
    struct stat written
    {
    };
    const bool known = ::fstat(fd.get(), &written) == 0;
    fd.close();

    // Flush the directory too, so the rename itself survives a power cut.
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());

    return known ? stateOf(written) : State {};
}
