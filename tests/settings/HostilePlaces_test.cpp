/*
 * Tests the platform AtomicFile on hostile places: link chains, dangling links, link loops, files
 * over the size limit, folders or files that other users own or may write, files that are not
 * regular, and leftover temporary files. Each test builds its layout in a fresh IniTempDir. It
 * then calls refusal, read, replace or removeLeftovers on the object made by createPlatformFactory
 * and checks the result on disk. expectRefused ties the three calls together, so one refusal is
 * seen the same way by each of them. Cases that need another owner run only as root and are
 * skipped otherwise.
 */
#include "IniTempDirFixture.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Owner given to folders, links and files when the tests run as root, so they belong to someone
// other than the tester; as a gid it also serves as a group with other members.
constexpr uid_t OtherUser = 4321;

// True when the effective user is root, which decides whether ownership can be given away and
// whether permission checks apply to the tester at all.
bool root()
{
    return ::geteuid() == 0;
}

// A group of the user's that is not their private group (one named as the
// user with no one else in it), so its other members count as other users.
std::optional<gid_t> sharedGroup()
{
    // getgroups with a count of zero only returns how many supplementary groups there are; a
    // negative, failed result becomes an empty vector.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    // The second call fills the vector, and its own return value trims it, because the list may
    // shrink between the two calls; a failure empties it.
    groups.resize(
        static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    // The effective group need not be among the supplementary ones, so it is added; a duplicate
    // does no harm because the first match returns.
    groups.push_back(::getegid());
    // With no passwd entry the name stays empty, so any group with a non-empty name counts as
    // shared.
    const passwd* user = ::getpwuid(::geteuid());
    const std::string userName = user != nullptr ? user->pw_name : "";
    for (const gid_t id : groups) {
        const group* entry = ::getgrgid(id);
        // A group without an entry, or one whose name differs from the user's, is taken as shared
        // at once.
        if (entry == nullptr || userName != entry->gr_name)
            return id;
        // A group named like the user is still shared once it lists any member besides the user;
        // for example, group alice with members alice and bob returns when the loop reaches bob.
        for (char** member = entry->gr_mem; *member != nullptr; ++member) {
            if (userName != *member)
                return id;
        }
    }
    // Reached only when every group is the user's private one, and callers then skip their test.
    return std::nullopt;
}

// Settings files behind links and in folders that the user may or may not
// control, as LinuxAtomicFile reads and writes them.
class HostilePlacesTest : public testing::Test
{
protected:
    // Checks that a path is refused in all three ways with the same reason text. untouched is the
    // real file behind path, and it must still hold "old" after the refused replace and the read.
    void expectRefused(const std::string& path, const std::string& reason, const std::string& untouched)
    {
        EXPECT_EQ(m_files->refusal(path), reason);
        EXPECT_FALSE(m_files->replace(path, "new")) << path;
        const AtomicFile::Content content = m_files->read(path);
        EXPECT_EQ(content.status, AtomicFile::ReadStatus::Failed);
        EXPECT_EQ(content.error, reason);
        EXPECT_EQ(IniTempDir::read(untouched), "old");
    }

    // A fresh temporary folder for each test; the paths from file() and folder() lie inside it.
    IniTempDir m_dir;
    // Built for each test from the platform factory, so every test runs against the platform's own
    // AtomicFile.
    std::unique_ptr<AtomicFile> m_files = createPlatformFactory()->createAtomicFile();
};

TEST_F(HostilePlacesTest, OwnLinkChainIsFollowedAndStays)
{
    const std::string kept = m_dir.folder("dotfiles", 0700) + "/Tallowick.ini";
    IniTempDir::write(kept, "old");
    const std::string middle = m_dir.file("middle.ini");
    const std::string path = m_dir.file("Tallowick.ini");
    // A relative link target resolves against the folder that holds the link, so middle points
    // into dotfiles, and path reaches kept through two links.
    fs::create_symlink("dotfiles/Tallowick.ini", middle);
    fs::create_symlink(middle, path);

    EXPECT_EQ(m_files->refusal(path), "");
    EXPECT_EQ(m_files->read(path).bytes, "old");
    // The write goes through to the last target. Both links must survive rather than be replaced
    // by a regular file.
    ASSERT_TRUE(m_files->replace(path, "new"));
    EXPECT_EQ(IniTempDir::read(kept), "new");
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_TRUE(fs::is_symlink(middle));
}

TEST_F(HostilePlacesTest, DanglingOwnLinkGetsItsTargetCreated)
{
    const std::string kept = m_dir.folder("dotfiles", 0700) + "/Tallowick.ini";
    const std::string path = m_dir.file("Tallowick.ini");
    fs::create_symlink(kept, path);
    // A dangling link into an existing own folder reads as Missing, like a first run, not as
    // Failed.
    EXPECT_EQ(m_files->read(path).status, AtomicFile::ReadStatus::Missing);
    ASSERT_TRUE(m_files->replace(path, "new"));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(IniTempDir::read(kept), "new");
}

// A link into a folder that is gone can be neither read nor created: it is
// no missing file (which a first run would write), and the link stays.
TEST_F(HostilePlacesTest, OwnLinkIntoAMissingFolderCannotBeRead)
{
    const std::string gone = m_dir.file("gone");
    const std::string path = m_dir.file("Tallowick.ini");
    fs::create_symlink(gone + "/Tallowick.ini", path);
    const AtomicFile::Content content = m_files->read(path);
    EXPECT_EQ(content.status, AtomicFile::ReadStatus::Failed);
    // The error names the missing folder that the link leads into, not the link itself.
    EXPECT_EQ(content.error, "it is a link into " + gone + ", which does not exist");
    EXPECT_FALSE(m_files->replace(path, "new"));
    EXPECT_TRUE(fs::is_symlink(path));
    // The refused replace must not create the folder that the link points into.
    EXPECT_FALSE(fs::exists(gone));
}

// A file over the reader's limit is refused before any of it is read.
TEST_F(HostilePlacesTest, FileOverTheSizeLimitIsNotRead)
{
    const std::string path = m_dir.file("Tallowick.ini");
    // Each case gives a file size, a read limit, the expected status and the error text. The limit
    // is inclusive: exactly 1024 * 1024 bytes reads, one byte more fails. The message states the
    // limit as 1 MB for 1048576 and as 9 bytes for 9, and an empty file with a zero limit reads.
    const std::vector<std::tuple<std::uint64_t, std::uint64_t, AtomicFile::ReadStatus, std::string>> cases {
        { 1024 * 1024, 1024 * 1024, AtomicFile::ReadStatus::Ok, "" },
        { 1024 * 1024 + 1, 1024 * 1024, AtomicFile::ReadStatus::Failed, "it is larger than 1 MB" },
        { 10, 9, AtomicFile::ReadStatus::Failed, "it is larger than 9 bytes" },
        { 0, 0, AtomicFile::ReadStatus::Ok, "" },
    };
    for (const auto& [size, limit, status, error] : cases) {
        // The same path is rewritten for each case, so each read sees only that case's size.
        IniTempDir::write(path, std::string(size, 'x'));
        const AtomicFile::Content content = m_files->read(path, limit);
        EXPECT_EQ(content.status, status) << size << " bytes, limit " << limit;
        EXPECT_EQ(content.error, error) << size << " bytes, limit " << limit;
        // A refused read returns no bytes at all, even though the file has content.
        EXPECT_EQ(content.bytes.size(), status == AtomicFile::ReadStatus::Ok ? size : 0);
    }
}

TEST_F(HostilePlacesTest, LinkLoopIsRefused)
{
    const std::string path = m_dir.file("Tallowick.ini");
    // The link names itself, so following it never ends; only a non-empty reason is required here,
    // not its wording.
    fs::create_symlink("Tallowick.ini", path);
    EXPECT_NE(m_files->refusal(path), "");
    EXPECT_FALSE(m_files->replace(path, "new"));
    EXPECT_TRUE(fs::is_symlink(path));
}

TEST_F(HostilePlacesTest, FolderThatOthersCanWriteIsRefused)
{
    // Mode 01777 is world-writable with the sticky bit, and the sticky bit does not spare the
    // folder from refusal.
    const std::string shared = m_dir.folder("shared", 01777);
    const std::string inside = shared + "/Tallowick.ini";
    IniTempDir::write(inside, "old");
    expectRefused(inside, "the folder " + shared + " can be written by other users", inside);
    // The folder's entry is still the file itself: the refused replace left no temporary file
    // beside it.
    EXPECT_EQ(fs::directory_iterator(shared)->path(), inside) << "no temporary file either";

    // An own link that leads there is refused as well.
    const std::string link = m_dir.file("Tallowick.ini");
    // Through the link, the reason still names the folder of the final target, not the folder that
    // holds the link.
    fs::create_symlink(inside, link);
    expectRefused(link, "the folder " + shared + " can be written by other users", inside);
}

TEST_F(HostilePlacesTest, FolderOfAnotherUserIsRefusedAsRoot)
{
    if (!root())
        GTEST_SKIP() << "only root can make a folder that belongs to another user";
    const std::string theirs = m_dir.folder("theirs", 0755);
    // The file is written while the folder is still the tester's; only then is the folder handed
    // to OtherUser.
    IniTempDir::write(theirs + "/Tallowick.ini", "old");
    ASSERT_EQ(::chown(theirs.c_str(), OtherUser, OtherUser), 0);
    expectRefused(theirs + "/Tallowick.ini", "the folder " + theirs + " belongs to another user",
        theirs + "/Tallowick.ini");
}

// An own folder that a group with other members may write: any user in a
// group other than their private one can make it.
TEST_F(HostilePlacesTest, FolderThatAGroupCanWriteIsRefused)
{
    // As root, OtherUser serves as a group with other members; otherwise the test needs a real
    // shared group of the tester.
    const std::optional<gid_t> group = root() ? std::optional<gid_t>(OtherUser) : sharedGroup();
    if (!group)
        GTEST_SKIP() << "the user is in no group but their private one";
    const std::string folder = m_dir.folder("group", 0770);
    IniTempDir::write(folder + "/Tallowick.ini", "old");
    // A uid of -1 leaves the owner as it is, so only the group changes.
    ASSERT_EQ(::chown(folder.c_str(), static_cast<uid_t>(-1), *group), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
    expectRefused(folder + "/Tallowick.ini", "the folder " + folder + " can be written by other users",
        folder + "/Tallowick.ini");
}

TEST_F(HostilePlacesTest, LinkOfAnotherUserIsRefusedAsRoot)
{
    if (!root())
        GTEST_SKIP() << "only root can make a link that belongs to another user";
    const std::string victim = m_dir.file("victim");
    IniTempDir::write(victim, "old");
    const std::string path = m_dir.file("Tallowick.ini");
    fs::create_symlink(victim, path);
    // lchown gives away the link itself and leaves victim the tester's, so the reason names the
    // link path.
    ASSERT_EQ(::lchown(path.c_str(), OtherUser, OtherUser), 0);
    expectRefused(path, "the link " + path + " belongs to another user", victim);
    // A refused link is left in place, not removed or replaced.
    EXPECT_TRUE(fs::is_symlink(path));
}

// The file itself, also when an own link leads to it, must be the user's
// (or root's) and no one else may write it; a file of the user's own
// that only they can write is read and replaced as ever, keeping its mode.
TEST_F(HostilePlacesTest, FileOfAnotherUserOrThatOthersCanWriteIsRefused)
{
    // name labels the trace; mode goes to chmod; owner and group go to chown when set, and -1
    // leaves them unchanged when not; reason is the text that follows "the file <target>".
    struct Case
    {
        const char* name;
        mode_t mode;
        std::optional<uid_t> owner;
        std::optional<gid_t> group;
        bool refused;
        const char* reason;
    };
    std::vector<Case> cases {
        { "own 0600", 0600, {}, {}, false, "" },
        { "own 0644", 0644, {}, {}, false, "" },
        { "own, anyone may write", 0666, {}, {}, true, "can be written by other users" },
        { "own, others may write", 0602, {}, {}, true, "can be written by other users" },
    };
    // Only root gives files away, and the user may have no shared group.
    if (const std::optional<gid_t> shared = root() ? std::optional<gid_t>(OtherUser) : sharedGroup())
        cases.push_back(
            { "own, a shared group may write", 0620, {}, shared, true, "can be written by other users" });
    // Only root can give a file to OtherUser, so these cases exist only then.
    if (root()) {
        cases.push_back(
            { "another user's, anyone may write", 0666, OtherUser, {}, true, "belongs to another user" });
        cases.push_back({ "another user's", 0644, OtherUser, {}, true, "belongs to another user" });
    }
    const std::string target = m_dir.file("target.ini");
    const std::string link = m_dir.file("Tallowick.ini");
    // One link to target serves every case, so each case is checked both directly and through an
    // own link.
    fs::create_symlink(target, link);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing and rewriting gives each case a fresh file owned by the tester before chown and
        // chmod apply that case.
        fs::remove(target);
        IniTempDir::write(target, "old");
        ASSERT_EQ(::chown(target.c_str(), c.owner.value_or(static_cast<uid_t>(-1)),
                      c.group.value_or(static_cast<gid_t>(-1))),
            0);
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        for (const std::string& path : { target, link }) {
            if (c.refused) {
                // The reason always names target, also when path is the link.
                expectRefused(path, "the file " + target + " " + c.reason, target);
                continue;
            }
            EXPECT_EQ(m_files->refusal(path), "");
            EXPECT_EQ(m_files->read(path).bytes, "old");
            // Writing "old" again keeps the next path in the loop reading "old". The stat that
            // follows shows that replace kept the case's mode, so 0644 stays 0644.
            ASSERT_TRUE(m_files->replace(path, "old"));
            struct stat info
            {
            };
            ASSERT_EQ(::stat(target.c_str(), &info), 0);
            // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the
            // file-type bits.
            EXPECT_EQ(info.st_mode & 07777, c.mode);
        }
    }
}

TEST_F(HostilePlacesTest, UnreadableFilesSayWhy)
{
    const std::string fifo = m_dir.file("fifo.ini");
    // A FIFO is refused because of its file type.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(m_files->read(fifo).error, "it is not a regular file");
    const std::string device = m_dir.file("device.ini");
    // A link to a device is followed and refused the same way as the FIFO.
    fs::create_symlink("/dev/null", device);
    EXPECT_EQ(m_files->read(device).error, "it is not a regular file");

    const std::string locked = m_dir.file("locked.ini");
    IniTempDir::write(locked, "old");
    ::chmod(locked.c_str(), 0);
    if (!root()) {
        // Without root, mode 0 makes the read fail with the system's text for EACCES.
        EXPECT_EQ(m_files->read(locked).error, "Permission denied");
        return;
    }
    // Root reads anything: a child that gives up root tries instead.
    ::chmod(m_dir.path().c_str(), 0755);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped before the user, because once setuid gives up root, setgid is no
        // longer allowed. Exit code 2 marks a failed drop and 1 a wrong result.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        // The child makes its own AtomicFile. _exit ends it without running the test framework's
        // exit handlers or static destructors.
        const AtomicFile::Content content = createPlatformFactory()->createAtomicFile()->read(locked);
        ::_exit(
            content.status == AtomicFile::ReadStatus::Failed && content.error == "Permission denied" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Passes only if the child exited normally with status 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(HostilePlacesTest, LeftoversOfOwnNameAndOwnerGo)
{
    const std::string path = m_dir.file("Tallowick.ini");
    IniTempDir::write(path, "old");
    // Names close to the leftover pattern that must stay: no leading dot, a number that is not all
    // digits or is empty, an extra suffix, or another file's name.
    const std::vector<std::string> stay { "Tallowick.ini.5.tmp", ".Tallowick.ini.x1.tmp",
        ".Tallowick.ini..tmp", ".Tallowick.ini.5.tmp.bak", ".Other.ini.5.tmp" };
    for (const std::string& name : stay)
        IniTempDir::write(m_dir.file(name), "keep");
    // The only leftover expected to go is a regular file with the own name, a run of digits and
    // .tmp.
    IniTempDir::write(m_dir.file(".Tallowick.ini.123456789012.tmp"), "half");
    IniTempDir::write(m_dir.file("elsewhere"), "keep");
    // A leftover name that is a link stays, and the file it points to, elsewhere, is untouched.
    fs::create_symlink("elsewhere", m_dir.file(".Tallowick.ini.7.tmp"));
    std::vector<std::string> expected = stay;
    expected.insert(expected.end(), { "Tallowick.ini", "elsewhere", ".Tallowick.ini.7.tmp" });
    if (root()) {
        // As root, a leftover with the right name but another owner must stay as well.
        const std::string theirs = m_dir.file(".Tallowick.ini.8.tmp");
        IniTempDir::write(theirs, "theirs");
        ASSERT_EQ(::chown(theirs.c_str(), OtherUser, OtherUser), 0);
        expected.push_back(".Tallowick.ini.8.tmp");
    }

    m_files->removeLeftovers(path);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir.path()))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so both lists are sorted before they are compared.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

} // namespace
