#pragma once

#include "platform/FileWalker.h"

class LocalDisks;

#include <string>
#include <vector>

// The program search's walk over the local disks. The roots are "/" and the
// mount points of the other filesystems on the system's own disks (see
// LocalDisks), from the mounts table; every mount point in that table ends a walk, so a walk never
// even opens another filesystem's root (an automount or an unreachable
// network share), and a device number check catches the rest.
class LinuxFileWalker final : public FileWalker
{
public:
    explicit LinuxFileWalker(std::string mountsPath = "/proc/self/mounts")
        : m_mountsPath(std::move(mountsPath))
    {
    }

    std::vector<std::string> searchRoots() const override;
    void walk(const std::string& root, Visitor& visitor) override;

    // The search roots in a mounts table: "/" first, then each mount point
    // that disks holds, in table order, without a second root for a
    // filesystem already listed.
    static std::vector<std::string> RootsFromMounts(const std::string& mounts, const LocalDisks& disks);

private:
    std::string m_mountsPath;
};

// Walks the one folder it was given, as the search's only root: the test
// hook of the end-to-end tests and the benchmark's walker.
class FixedRootFileWalker final : public FileWalker
{
public:
    static constexpr const char* TestRootVariable = "TALLOWICK_TEST_SEARCH_ROOT";
    static constexpr const char* TestRootMarker = "tallowick-test-search-root";

    explicit FixedRootFileWalker(std::string root, std::string mountsPath = "/proc/self/mounts")
        : m_root(std::move(root))
        , m_walker(std::move(mountsPath))
    {
    }
    std::vector<std::string> searchRoots() const override { return { m_root }; }
    void walk(const std::string& root, Visitor& visitor) override { m_walker.walk(root, visitor); }

    // For the end-to-end tests only: the folder that TALLOWICK_TEST_SEARCH_ROOT
    // names, when it holds a file named tallowick-test-search-root; else empty.
    static std::string TestRootFromEnvironment();

private:
    std::string m_root;
    LinuxFileWalker m_walker;
};
