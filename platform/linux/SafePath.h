#pragma once

#include <string>

#include <sys/stat.h>

// Where the program may read and write its own files without another
// user having a say, in the manner of OpenSSH's strict modes. Trusted are
// the effective user and root. A folder is safe when a trusted user owns it
// and no one else can write to it (group write counts only for the user's
// private group: the group named as the user, with no other member). A
// symbolic link is followed when a trusted user owns it. The file itself
// must be one of a trusted user that no one else can write, by the same
// rules as a folder.
namespace SafePath {

struct Resolved
{
    std::string path; // the file the links lead to, which may not exist
    std::string refusal; // why it must not be used; empty when it may
};

// Follows path's links to the file they name, checking each link, the
// folder of each step and the file.
Resolved resolve(const std::string& path);

// Why the folder is not safe; empty when it is or when it does not exist.
std::string folderRefusal(const std::string& folder);

// Why the file that info describes (a regular file; anything else is no
// concern here) is not safe; empty when it is.
std::string fileRefusal(const std::string& path, const struct stat& info);

// The folder part of a path: "." for a bare name.
std::string folderOf(const std::string& path);

// Creates the folder and any missing parent with mode 0700; false when
// that fails.
bool createPrivateFolders(const std::string& folder);

} // namespace SafePath
