/*
 * Searches a folder tree on one filesystem for ".exe" files and reports each one to a visitor,
 * folder by folder in sorted name order. Walk goes depth-first with an explicit stack and skips
 * other mount points, symbolic links, folders already seen and names that are not valid UTF-8 or
 * hold control characters. RootsFromMounts picks the search roots: "/" plus one mount point for
 * each further device of the local disks. walk passes the mount table's mount points to Walk so
 * those subtrees are left to their own roots.
 */
#include "platform/linux/LinuxFileWalker.h"

#include "platform/FileSystem.h"
#include "platform/linux/LocalDisks.h"
#include "platform/linux/FileDescriptor.h"
#include "platform/linux/MountTable.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFileWalker, "tallowick.platform.walker", QtWarningMsg)

namespace {

// PATH_MAX less its terminating NUL: longer paths cannot be opened.
constexpr size_t MaxPathBytes = 4095;

// Strict UTF-8 check. The two bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80
// and passes. The overlong C0 80 gives 0, which is below 0x80 and fails. Truncated sequences,
// surrogates and values above 0x10FFFF fail too.
bool IsValidUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        unsigned int minimum = 0;
        unsigned int code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            minimum = 0x80;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            minimum = 0x800;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            minimum = 0x10000;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Case-insensitive match on a final ".exe". OR-ing 0x20 lowers ASCII letters: 'E' (0x45) becomes
// 'e' (0x65).
bool IsProgramName(std::string_view name)
{
    if (name.size() < 4)
        return false;
    const std::string_view end = name.substr(name.size() - 4);
    return end[0] == '.' && (end[1] | 0x20) == 'e' && (end[2] | 0x20) == 'x' && (end[3] | 0x20) == 'e';
}

// Adds a slash only when needed: "/" and "usr" give "/usr", not "//usr".
std::string Child(const std::string& folder, std::string_view name)
{
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

// One folder's programs and subfolders, names sorted.
struct Listing
{
    std::vector<std::string> programs;
    std::vector<std::string> folders;
};

// One walk's state, used for a single run.
class Walk
{
public:
    Walk(std::unordered_set<std::string> mountPoints, FileWalker::Visitor& visitor)
        : m_mountPoints(std::move(mountPoints))
        , m_visitor(visitor)
    {
    }

    // stat follows links, so a root that is a link to a folder is accepted. Its device fixes the
    // filesystem for the whole walk.
    void run(const std::string& root)
    {
        struct stat info {};
        if (::stat(root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return;
        m_device = info.st_dev;

        // An explicit stack instead of recursion: a tree thousands of levels
        // deep costs memory for its names, never the thread's stack.
        struct Frame
        {
            std::string path;
            std::vector<std::string> folders;
            size_t next = 0;
        };
        std::vector<Frame> stack;
        Listing listing;
        if (!read(root, listing))
            return;
        stack.push_back({ root, std::move(listing.folders) });
        while (!stack.empty()) {
            // top is not used after the push below, which may move the frames.
            Frame& top = stack.back();
            if (top.next == top.folders.size()) {
                stack.pop_back();
                continue;
            }
            // Advances next before descending, so a popped-back frame resumes at its following
            // sibling.
            std::string path = Child(top.path, top.folders[top.next++]);
            // Exact string match, so a path counts as a mount point only when spelled as in the
            // mount table.
            if (m_mountPoints.contains(path))
                continue;
            Listing children;
            // A false return is either a skipped folder or a stop from the visitor; m_stopped
            // tells the two apart.
            if (!read(path, children)) {
                if (m_stopped)
                    return;
                continue;
            }
            stack.push_back({ std::move(path), std::move(children.folders) });
        }
    }

private:
    // Reports the folder's programs and counts it; false when it was passed
    // over or the visitor stopped the walk.
    bool read(const std::string& path, Listing& listing)
    {
        // O_NOFOLLOW makes a linked folder fail to open, so links are never entered.
        FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        if (!fd.valid())
            return false;
        struct stat info {};
        // The device check keeps the walk on the root's filesystem even past unlisted mounts. The
        // inode set keeps each folder to one visit. Inodes are only compared within that one
        // device.
        if (::fstat(fd.get(), &info) != 0 || info.st_dev != m_device || !m_seen.insert(info.st_ino).second)
            return false;
        // The folder stream takes the descriptor over once it is made.
        DIR* folder = ::fdopendir(fd.get());
        if (folder == nullptr)
            return false;
        // Released only after fdopendir succeeds. On failure, the FileDescriptor still closes the
        // descriptor.
        fd.release();
        // The longest name that keeps folder, slash and name within MaxPathBytes: for "/usr" it is
        // 4095 - 5 = 4090.
        const size_t room = path.size() + 1 < MaxPathBytes ? MaxPathBytes - path.size() - 1 : 0;
        while (const dirent* entry = ::readdir(folder)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == ".." || name.size() > room)
                continue;
            unsigned char type = entry->d_type;
            const bool program = IsProgramName(name);
            // Some filesystems leave the entry type unknown; fstatat fills it in without following
            // links. Anything that is neither a folder nor a regular file is treated as a link and
            // dropped.
            if (type == DT_UNKNOWN) {
                struct stat entryInfo {};
                if (::fstatat(::dirfd(folder), entry->d_name, &entryInfo, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISDIR(entryInfo.st_mode) ? DT_DIR : S_ISREG(entryInfo.st_mode) ? DT_REG : DT_LNK;
            }
            // Keeps only folders and regular ".exe" files whose names are valid UTF-8 and pass
            // HoldsControlCharacter.
            if ((type == DT_DIR || (type == DT_REG && program)) && IsValidUtf8(name)
                && !HoldsControlCharacter(name))
                (type == DT_DIR ? listing.folders : listing.programs).emplace_back(name);
        }
        ::closedir(folder);

        // Byte order, so the visitor sees the same order on every run.
        std::sort(listing.programs.begin(), listing.programs.end());
        std::sort(listing.folders.begin(), listing.folders.end());
        // The folder's programs are all reported before the visitor can stop the walk.
        for (const std::string& program : listing.programs)
            m_visitor.programFound(Child(path, program));
        if (!m_visitor.folderSearched()) {
            m_stopped = true;
            // Emptying the folders keeps anything below from being entered.
            listing.folders.clear();
            return false;
        }
        return true;
    }

    const std::unordered_set<std::string> m_mountPoints;
    FileWalker::Visitor& m_visitor;
    dev_t m_device = 0;
    // Inodes of folders already read during this walk.
    std::unordered_set<ino_t> m_seen;
    // Set once the visitor asks to stop, so run ends instead of moving to the next sibling.
    bool m_stopped = false;
};

} // namespace

// "/" is always first, even when its stat fails. A later mount point is added only if it is a
// folder on a device not yet listed, so two mounts of one device give one root.
std::vector<std::string> LinuxFileWalker::RootsFromMounts(const std::string& mounts, const LocalDisks& disks)
{
    std::vector<std::string> roots { "/" };
    std::vector<dev_t> devices;
    struct stat info {};
    if (::stat("/", &info) == 0)
        devices.push_back(info.st_dev);
    for (std::string& mountPoint : disks.mountPoints(mounts)) {
        if (::stat(mountPoint.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            continue;
        if (std::find(devices.begin(), devices.end(), info.st_dev) != devices.end())
            continue;
        devices.push_back(info.st_dev);
        roots.push_back(std::move(mountPoint));
    }
    return roots;
}

// Reads the mount table afresh on each call.
std::vector<std::string> LinuxFileWalker::searchRoots() const
{
    return RootsFromMounts(ReadWholeFile(m_mountsPath), LocalDisks());
}

void LinuxFileWalker::walk(const std::string& root, Visitor& visitor)
{
    // Every mount point except the root itself.
    std::unordered_set<std::string> mountPoints;
    for (MountEntry& mount : ParseMountTable(ReadWholeFile(m_mountsPath)))
        if (mount.mountPoint != root)
            mountPoints.insert(std::move(mount.mountPoint));
    Walk(std::move(mountPoints), visitor).run(root);
}

// Empty unless the variable is set and its folder holds the marker file. The root is returned as
// given, without normalising.
std::string FixedRootFileWalker::TestRootFromEnvironment()
{
    const char* value = std::getenv(TestRootVariable);
    if (value == nullptr || *value == '\0')
        return {};
    const std::string root = value;
    if (::access(Child(root, TestRootMarker).c_str(), F_OK) != 0) {
        qCWarning(lcFileWalker) << TestRootVariable << "ignored: no marker file in" << value;
        return {};
    }
    return root;
}
