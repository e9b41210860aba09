#pragma once

#include <memory>
#include <string>
#include <vector>

// Walks folder trees for the program search. The walk may run on any
// thread; one walker serves one walk at a time.
class FileWalker
{
public:
    class Visitor
    {
    public:
        virtual ~Visitor() = default;
        // A file whose name ends in ".exe" in any letter case, full path.
        virtual void programFound(const std::string& path) = 0;
        // One more folder has been read; false stops the walk.
        virtual bool folderSearched() = 0;
    };

    virtual ~FileWalker() = default;

    // The folders a search starts from, the system's root first.
    virtual std::vector<std::string> searchRoots() const = 0;

    // Depth first from root: a folder's own programs (in byte order of their
    // names) before its subfolders (in byte order). Stays on root's
    // filesystem, follows no symbolic link and reads each folder once. Folders
    // that cannot be read, names that are not UTF-8 or hold a control
    // character (HoldsControlCharacter) and paths longer than 4095 bytes are
    // passed over in silence.
    virtual void walk(const std::string& root, Visitor& visitor) = 0;
};
