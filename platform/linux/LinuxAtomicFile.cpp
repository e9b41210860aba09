#include "platform/linux/LinuxAtomicFile.h"

#include "platform/TemporaryName.h"
#include "platform/WholeFileRead.h"
#include "platform/linux/FileDescriptor.h"
#include "platform/linux/SafePath.h"

#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcAtomicFile, "tallowick.platform", QtWarningMsg)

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

bool hasWriteBit(mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Opens a new file beside the target with a name no one else uses. Its
// mode is at most the given one (the umask narrows it), so the file is
// never readable by more users than the file it replaces.
int createTemporary(const std::string& directory, const std::string& name, mode_t mode, std::string& tempPath)
{
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = directory + "/" + TemporaryName(name, random() % 1'000'000'000'000ULL);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool isFolder(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::optional<AtomicFile::Stamp> LinuxAtomicFile::stamp(const std::string& path) const
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return stateOf(info).stamp;
}

AtomicFile::Content LinuxAtomicFile::read(const std::string& path, std::uint64_t sizeLimit) const
{
    Content content;
    const SafePath::Resolved file = SafePath::resolve(path);
    if (!file.refusal.empty()) {
        content.status = ReadStatus::Failed;
        content.error = file.refusal;
        return content;
    }
    // Non-blocking, so that a FIFO put in the file's place cannot hang us.
    FileDescriptor fd(::open(file.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!fd.valid()) {
        const int error = errno;
        content.status = error == ENOENT || error == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
        content.error = std::strerror(error);
        // A link of the user's own into a folder that is gone: nothing can
        // be read there and no file made, so it is no first run either.
        const std::string folder = SafePath::folderOf(file.path);
        if (content.status == ReadStatus::Missing && file.path != path && !isFolder(folder)) {
            content.status = ReadStatus::Failed;
            content.error = "it is a link into " + folder + ", which does not exist";
        }
        return content;
    }
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        content.status = ReadStatus::Failed;
        content.error = "it is not a regular file";
        return content;
    }
    // Checked again on what was opened, in case the file was swapped since.
    if (std::string refusal = SafePath::fileRefusal(file.path, info); !refusal.empty()) {
        content.status = ReadStatus::Failed;
        content.error = std::move(refusal);
        return content;
    }
    if (static_cast<std::uint64_t>(info.st_size) > sizeLimit) {
        content.status = ReadStatus::Failed;
        content.error = TooLargeText(sizeLimit);
        return content;
    }
    content.state = stateOf(info);
    const WholeFileRead result = ReadWholeFile(
        content.bytes, static_cast<std::uint64_t>(info.st_size), sizeLimit, [&fd](char* buffer, std::size_t room) {
            ssize_t got;
            do
                got = ::read(fd.get(), buffer, room);
            while (got < 0 && errno == EINTR);
            return static_cast<std::int64_t>(got);
        });
    if (result != WholeFileRead::Ok) {
        content.status = ReadStatus::Failed;
        content.error = result == WholeFileRead::TooLarge ? TooLargeText(sizeLimit) : std::strerror(errno);
        return content;
    }
    content.status = ReadStatus::Ok;
    return content;
}

std::optional<AtomicFile::State> LinuxAtomicFile::replace(const std::string& path, std::string_view bytes)
{
    const SafePath::Resolved resolved = SafePath::resolve(path);
    if (!resolved.refusal.empty()) {
        qCWarning(lcAtomicFile) << "not writing" << path.c_str() << "because" << resolved.refusal.c_str();
        return std::nullopt;
    }
    // A link is followed, so a dangling one gets its target created.
    const std::string& target = resolved.path;
    const std::string directory = SafePath::folderOf(target);
    const std::string name = target.substr(target.rfind('/') + 1);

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
    // A new file is the user's to write alone: one that others could write
    // would be refused when read.
    FileDescriptor fd(createTemporary(directory, name, exists ? old.st_mode & 0777 : 0644, tempPath));
    if (!fd.valid()) {
        qCDebug(lcAtomicFile) << "cannot create a file in" << directory.c_str() << std::strerror(errno);
        return std::nullopt;
    }
    // Owner first (a change of owner clears set-id bits), then the exact
    // mode, both before the first byte.
    bool ok = true;
    if (exists) {
        // Only root can hand the file back to another owner; for anyone else
        // the file was theirs already.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            && ::fchown(fd.get(), old.st_uid, old.st_gid) != 0)
            qCDebug(lcAtomicFile) << "cannot keep the owner of" << target.c_str();
        ok = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
    }
    ok = ok && writeAll(fd.get(), bytes);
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
    fd.reset();

    // Flush the directory too, so the rename itself survives a power cut.
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());

    return known ? stateOf(written) : State {};
}

bool LinuxAtomicFile::remove(const std::string& path)
{
    const std::string refusal = SafePath::folderRefusal(SafePath::folderOf(path));
    if (!refusal.empty()) {
        qCWarning(lcAtomicFile) << "not removing" << path.c_str() << "because" << refusal.c_str();
        return false;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR;
}

std::string LinuxAtomicFile::refusal(const std::string& path) const
{
    return SafePath::resolve(path).refusal;
}

void LinuxAtomicFile::removeLeftovers(const std::string& path)
{
    const SafePath::Resolved resolved = SafePath::resolve(path);
    if (!resolved.refusal.empty())
        return;
    const std::string directory = SafePath::folderOf(resolved.path);
    const std::string name = resolved.path.substr(resolved.path.rfind('/') + 1);
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr)
        return;
    const int dirFd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryName(entry->d_name, name))
            continue;
        // Only our own plain files: never a link, never another user's file.
        struct stat info
        {
        };
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid()) {
            qCDebug(lcAtomicFile) << "removing the leftover" << entry->d_name;
            ::unlinkat(dirFd, entry->d_name, 0);
        }
    }
    ::closedir(folder);
}
