#include "apps/ProgramSearch.h"
#include "platform/linux/LinuxFileWalker.h"
#include "platform/linux/LocalDisks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder tree of the test's own under the temporary directory, readable
// by every user so that an unprivileged child can walk it.
class TreeTest : public testing::Test
{
protected:
    TreeTest()
    {
        std::string pattern = (fs::temp_directory_path() / "tallowick-search-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        fs::permissions(m_root, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
    }
    ~TreeTest() override
    {
        // rm copes with trees deeper than any one path may be long.
        const std::string command = "chmod -R u+rwx '" + m_root.string() + "' 2>/dev/null; rm -rf -- '"
            + m_root.string() + "'";
        if (std::system(command.c_str()) != 0)
            std::cerr << "could not remove " << m_root << '\n';
    }

    std::string file(const std::string& relative) const
    {
        const fs::path path = m_root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "program\n";
        return path.string();
    }
    std::string folder(const std::string& relative) const
    {
        fs::create_directories(m_root / relative);
        return (m_root / relative).string();
    }

    std::vector<std::string> search(const std::string& mountsPath = "/proc/self/mounts") const
    {
        FixedRootFileWalker walker(m_root.string(), mountsPath);
        ProgramSearch search(walker);
        const std::atomic<bool> stop { false };
        return search.run(stop);
    }

    // Runs the check in a child process without root's right to read any
    // folder, so that a folder closed to its user stays closed.
    static bool unprivileged(const std::function<bool()>& check)
    {
        if (::geteuid() != 0)
            return check();
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            ::_exit(check() ? 0 : 1);
        }
        int status = 0;
        return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    fs::path m_root;
};

using Paths = std::vector<std::string>;

TEST_F(TreeTest, FindsKnownProgramsFolderFirstInNameOrder)
{
    const Paths expected { file("Sthvcd.EXE"), file("a/Quarnet.exe"), file("a/z/winamp.exe"),
        file("a/z/WINAMP.eXe"), file("b/psp.exe"), file("b/sub/NOTEPAD.EXE") };
    file("a/notepad2.exe");
    file("a/Notepad.exe.bak");
    file("b/readme.txt");
    folder("b/empty");
    // The same list, in the order found: a folder's own programs first.
    const Paths found = search();
    EXPECT_EQ(found, (Paths { expected[0], expected[1], expected[3], expected[2], expected[4], expected[5] }));
}

TEST_F(TreeTest, PassesOverLinksLoopsBadNamesControlCharactersAndTooLongPaths)
{
    const std::string notepad = file("WINDOWS/NOTEPAD.EXE");
    file("WINDOWS/SYSTEM32/NOTEPAD.EXE");
    fs::create_directory_symlink(m_root, m_root / "WINDOWS" / "loop");
    fs::create_directory_symlink("/usr", m_root / "usr-link");
    fs::create_symlink(notepad, m_root / "Msdev.exe");
    file("bad\xff/Psp.exe");
    file("Bad\xfe.exe");

    // Names the settings file cannot keep: a line break, other controls.
    file("line\nbreak/Winword.exe");
    file("tab\there/Iexplore.exe");
    file("esc\x1b[0m/Acdsee32.exe");
    file("next\xc2\x85line/Vb6.exe");
    file("cr\r/Winamp.exe");
    // A tree far deeper than a path may be long: the part within reach is
    // searched, the rest passed over.
    std::string reachable;
    {
        int fd = ::open(m_root.c_str(), O_RDONLY | O_DIRECTORY);
        std::string relative;
        for (int depth = 0; depth < 30 && fd >= 0; ++depth) {
            const std::string name(199, char('a' + depth % 26));
            ASSERT_EQ(::mkdirat(fd, name.c_str(), 0755), 0);
            const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
            relative += "/" + name;
            if (depth == 15 || depth == 25) {
                const int program = ::openat(fd, depth == 15 ? "Frontpg.exe" : "Winword.exe", O_CREAT | O_WRONLY, 0644);
                ::close(program);
                if (depth == 15)
                    reachable = m_root.string() + relative + "/Frontpg.exe";
            }
        }
        ::close(fd);
    }
    ASSERT_LT(reachable.size(), 4096u);

    Paths found = search();
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Paths { notepad, m_root.string() + "/WINDOWS/SYSTEM32/NOTEPAD.EXE", reachable }));
}

TEST_F(TreeTest, PassesOverFoldersItCannotRead)
{
    const std::string kept = file("open/Vb6.exe");
    file("locked/Winamp.exe");
    file("locked/inner/Psp.exe");
    fs::permissions(m_root / "locked", fs::perms::none);
    const Paths expected { kept };
    EXPECT_TRUE(unprivileged([&] { return search() == expected; }));
}

// Every mount point of the mounts table ends the walk, unopened.
TEST_F(TreeTest, StopsAtMountPoints)
{
    const std::string kept = file("Iexplore.exe");
    file("mounted/Winword.exe");
    const std::string mounts = file("mounts");
    std::ofstream(mounts) << "/dev/sdz9 " << m_root.string() << "/mounted ext4 rw 0 0\n";
    EXPECT_EQ(search(mounts), (Paths { kept }));
}

TEST_F(TreeTest, StopsWhenAsked)
{
    for (int i = 0; i < 50; ++i)
        file("f" + std::to_string(i) + "/notepad.exe");
    FixedRootFileWalker walker(m_root.string());
    ProgramSearch search(walker);
    const std::atomic<bool> stop { true };
    EXPECT_TRUE(search.run(stop).empty());
    EXPECT_LE(search.foldersSearched(), 1);
}

TEST(SearchRootsTest, RootFirstThenOtherBlockDeviceFilesystemsOnce)
{
    // Neither a pseudo filesystem, nor a device that is not a block device,
    // nor a second mount of the root's filesystem is a root of its own.
    const std::vector<std::string> roots = LinuxFileWalker::RootsFromMounts(
        "proc /proc proc rw 0 0\n/dev/null /tmp ext4 rw 0 0\n/dev/no-such-disk /mnt ext4 rw 0 0\n",
        LocalDisks());
    EXPECT_EQ(roots, (std::vector<std::string> { "/" }));

    const std::vector<std::string> real = LinuxFileWalker().searchRoots();
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.front(), "/");
    std::vector<std::string> sorted = real;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

} // namespace
