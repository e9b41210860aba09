/*
 * resolve walks a path one link at a time. At each step it checks the step's folder, stops at a
 * missing entry or a non-link, and follows a link only when a trusted user owns it. ownerRefusal
 * holds the shared rule for folders and files. createPrivateFolders builds a chain of folders with
 * mode 0700.
 */
#include "platform/linux/SafePath.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafePath {

namespace {

// Enough for any sane chain of links; the kernel allows 40 as well.
constexpr int MaxLinks = 40;

bool trusted(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

// The user's private group: named as the user, and no one else in it.
bool privateGroup(gid_t group)
{
    const passwd* user = ::getpwuid(::geteuid());
    if (user == nullptr)
        return false;
    const std::string userName = user->pw_name;
    const struct group* entry = ::getgrgid(group);
    if (entry == nullptr || userName != entry->gr_name)
        return false;
    for (char** member = entry->gr_mem; *member != nullptr; ++member) {
        if (userName != *member)
            return false;
    }
    return true;
}

// Why a file or folder that info describes is not safe; empty when it is.
std::string ownerRefusal(const std::string& what, const struct stat& info)
{
    if (!trusted(info.st_uid))
        return what + " belongs to another user";
    // World write always refuses; group write refuses unless the group is the user's private one.
    if ((info.st_mode & S_IWOTH) != 0 || ((info.st_mode & S_IWGRP) != 0 && !privateGroup(info.st_gid)))
        return what + " can be written by other users";
    return {};
}

} // namespace

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string folderRefusal(const std::string& folder)
{
    struct stat info
    {
    };
    // A folder that cannot be stat'ed, such as one that does not exist, gives no refusal; stat
    // follows links, so a linked folder is judged by its target.
    if (::stat(folder.c_str(), &info) != 0)
        return {};
    return ownerRefusal("the folder " + folder, info);
}

std::string fileRefusal(const std::string& path, const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return {};
    return ownerRefusal("the file " + path, info);
}

Resolved resolve(const std::string& path)
{
    std::string current = path;
    for (int links = 0;; ++links) {
        const std::string folder = folderOf(current);
        if (std::string refusal = folderRefusal(folder); !refusal.empty())
            return { current, std::move(refusal) };
        struct stat info
        {
        };
        if (::lstat(current.c_str(), &info) != 0)
            return { current, {} };
        if (!S_ISLNK(info.st_mode))
            return { current, fileRefusal(current, info) };
        if (!trusted(info.st_uid))
            return { current, "the link " + current + " belongs to another user" };
        // Placed after the ownership check: up to 40 links are followed, and meeting a 41st, with
        // links at 40, refuses.
        if (links == MaxLinks)
            return { current, "the link " + path + " leads through too many links" };
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof target)
            return { current, "the link " + current + " cannot be read: " + std::strerror(errno) };
        const std::string next(target, static_cast<std::size_t>(length));
        // A relative target is taken from the link's own folder: link a/b pointing to c/d becomes
        // a/c/d, whose folder a/c is checked on the next pass.
        current = next.starts_with('/') ? next : folder + "/" + next;
    }
}

bool createPrivateFolders(const std::string& folder)
{
    // Searching from position 1 skips an absolute path's root: for /a/b it makes /a, then /a/b
    // once find gives npos and substr takes the whole string.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat info
    {
    };
    // EEXIST also covers a file that is not a folder, so the end is checked to be a directory.
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace SafePath
