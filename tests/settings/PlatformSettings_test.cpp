/*
 * Tests the Linux side of settings. It covers where XdgConfigDirectory puts the configuration
 * folder and how XdgAutostart writes, quotes and removes its desktop entry. It also checks the
 * running program's path and how LinuxCDDriveFinder picks a drive from the kernel's drive list and
 * the mount table. Environment changes go through ScopedEnvironment and files through IniTempDir,
 * so each test works in a fresh temporary tree and leaves the process environment as it found it.
 */
#include "ScopedEnvironmentFixture.h"
#include "SettingsFixture.h"

#include "platform/PlatformFactory.h"
#include "platform/linux/LinuxCDDriveFinder.h"
#include "platform/linux/XdgAutostart.h"
#include "platform/linux/XdgConfigDirectory.h"

#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(XdgConfigDirectoryTest, FollowsTheEnvironmentAndCreatesTheDirectory)
{
    IniTempDir dir;
    const std::string home = dir.file("home");
    const std::string config = dir.file("config");
    struct Case
    {
        std::optional<std::string> xdgConfigHome;
        std::optional<std::string> home;
        std::string expected;
    };
    // An absolute XDG_CONFIG_HOME is used with tallowick appended. An unset, empty or relative one
    // falls back to HOME/.config. With no usable HOME the result is the literal text "unknown".
    const std::vector<Case> cases {
        { config, home, config + "/tallowick" },
        { std::nullopt, home, home + "/.config/tallowick" },
        { "", home, home + "/.config/tallowick" },
        { "relative/config", home, home + "/.config/tallowick" },
        { std::nullopt, std::nullopt, "unknown" },
        { std::nullopt, "", "unknown" },
    };
    for (const Case& c : cases) {
        // This is made inside the loop, so each case's variables are restored before the next case
        // sets its own.
        ScopedEnvironment environment;
        environment.set("XDG_CONFIG_HOME", c.xdgConfigHome);
        environment.set("HOME", c.home);
        const std::string path = XdgConfigDirectory().WindowsDirectory();
        EXPECT_EQ(path, c.expected);
        if (c.expected != "unknown") {
            EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
        }
    }
    // "unknown" is only a marker: no folder of that name may appear in the working directory.
    EXPECT_FALSE(std::filesystem::exists("unknown"));
}

TEST(XdgConfigDirectoryTest, CreatesPrivateFolders)
{
    IniTempDir dir;
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", dir.file("config"));
    // With umask 022 a plain mkdir would give 0755, so 0700 below shows the folders are made
    // private whatever the mask; the old mask is put back straight after.
    const mode_t previous = ::umask(022);
    const std::string path = XdgConfigDirectory().WindowsDirectory();
    ::umask(previous);
    for (const std::string& folder : { dir.file("config"), path }) {
        struct stat info
        {
        };
        ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 07777, 0700U) << folder;
    }
}

// An autostart entry under a temporary configuration directory.
class XdgAutostartEntryTest : public testing::Test
{
protected:
    // Points XDG_CONFIG_HOME at the temporary tree, so the autostart folder and entry land at
    // m_folder and m_entry; ScopedEnvironment restores it when the fixture goes.
    XdgAutostartEntryTest() { m_environment.set("XDG_CONFIG_HOME", m_dir.path().string()); }

    // lstat reports a link's own bits, not its target's; if the call fails, info stays zeroed and
    // 0 is returned.
    mode_t modeOf(const std::string& path) const
    {
        struct stat info
        {
        };
        ::lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    IniTempDir m_dir;
    ScopedEnvironment m_environment;
    std::unique_ptr<AtomicFile> m_files = createPlatformFactory()->createAtomicFile();
    FakeMessageBox m_messageBox;
    XdgAutostart m_autostart { "/opt/tallowick/bin/tallowick", *m_files, m_messageBox };
    const std::string m_folder = m_dir.file("autostart");
    const std::string m_entry = m_dir.file("autostart/tallowick.desktop");
    const std::string m_text
        = "[Desktop Entry]\nType=Application\nName=Tallowick\nComment=System actions on global keyboard "
          "hotkeys\nIcon=tallowick\nExec=/opt/tallowick/bin/tallowick\n";
};

TEST_F(XdgAutostartEntryTest, EntryAppearsAndDisappears)
{
    ASSERT_EQ(XdgAutostart::entryPath(), m_entry);

    m_autostart.SetRunAtStartup(true);
    EXPECT_EQ(IniTempDir::read(m_entry), m_text);
    EXPECT_EQ(modeOf(m_folder), 0700U) << "a new autostart folder is private";
    // A second enable over an existing entry keeps it. Further down, a second disable with no
    // entry left must be quiet too, as the empty message list shows.
    m_autostart.SetRunAtStartup(true);
    EXPECT_TRUE(std::filesystem::exists(m_entry));

    m_autostart.SetRunAtStartup(false);
    EXPECT_FALSE(std::filesystem::exists(m_entry));
    m_autostart.SetRunAtStartup(false);
    EXPECT_FALSE(std::filesystem::exists(m_entry));
    EXPECT_TRUE(m_messageBox.shown().empty());
}

TEST_F(XdgAutostartEntryTest, OwnLinksAreFollowedAndStay)
{
    // A dotfile manager links the entry to a file it keeps elsewhere; the
    // file may not exist yet.
    const std::string kept = m_dir.file("dotfiles/tallowick.desktop");
    std::filesystem::create_directories(m_dir.file("dotfiles"));
    std::filesystem::create_directories(m_folder);
    std::filesystem::create_symlink("../dotfiles/tallowick.desktop", m_entry);

    // Enabling writes through the relative link, creating the kept file, and leaves the link
    // itself in place.
    m_autostart.SetRunAtStartup(true);
    EXPECT_TRUE(std::filesystem::is_symlink(m_entry));
    EXPECT_EQ(IniTempDir::read(kept), m_text);

    m_autostart.SetRunAtStartup(false);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_entry)));
    EXPECT_EQ(IniTempDir::read(kept), m_text) << "only the link goes";
    EXPECT_TRUE(m_messageBox.shown().empty());
}

TEST_F(XdgAutostartEntryTest, FolderThatOthersCanWriteIsLeftAlone)
{
    std::filesystem::create_directories(m_folder);
    ::chmod(m_folder.c_str(), 0777);
    m_autostart.SetRunAtStartup(true);
    EXPECT_FALSE(std::filesystem::exists(m_entry));
    ASSERT_EQ(m_messageBox.shown().size(), 1U);
    EXPECT_EQ(m_messageBox.shown()[0].text,
        "Tallowick did not change its autostart entry " + m_entry + ": the folder " + m_folder
            + " can be written by other users.");

    // A file planted here must survive disabling, which shows the refusal covers removal as well
    // as writing.
    IniTempDir::write(m_entry, "planted");
    m_autostart.SetRunAtStartup(false);
    EXPECT_EQ(IniTempDir::read(m_entry), "planted");
    EXPECT_EQ(m_messageBox.shown().size(), 2U);
}

TEST_F(XdgAutostartEntryTest, LinkOfAnotherUserIsLeftAloneAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a link that belongs to another user";
    const std::string victim = m_dir.file("victim");
    IniTempDir::write(victim, "precious");
    std::filesystem::create_directories(m_folder);
    std::filesystem::create_symlink(victim, m_entry);
    // Gives the link an owner other than root, the running user. Enabling must not write through
    // it to victim, and must say why.
    ASSERT_EQ(::lchown(m_entry.c_str(), 4321, 4321), 0);

    m_autostart.SetRunAtStartup(true);
    EXPECT_EQ(IniTempDir::read(victim), "precious");
    ASSERT_EQ(m_messageBox.shown().size(), 1U);
    EXPECT_NE(m_messageBox.shown()[0].text.find("the link " + m_entry + " belongs to another user"),
        std::string::npos);
}

TEST_F(XdgAutostartEntryTest, LeftoversOfKilledWritesGo)
{
    std::filesystem::create_directories(m_folder);
    // A temporary file in the entry's naming pattern, such as a killed write leaves, must be
    // deleted when the entry is next written.
    const std::string leftover = m_dir.file("autostart/.tallowick.desktop.123.tmp");
    IniTempDir::write(leftover, "half");
    m_autostart.SetRunAtStartup(true);
    EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST(XdgAutostartTest, ExecIsQuotedWhenThePathNeedsIt)
{
    // In these cases a plain path stays bare, and a space brings quotes. A % is doubled and env is
    // put in front. Inside quotes, $ and " get a backslash and a backslash is doubled. The file's
    // own escaping then doubles every backslash again, so one backslash in the path becomes four
    // in the entry, eight in the C++ literal.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "/usr/bin/tallowick", "/usr/bin/tallowick" },
        { "/home/a b/tallowick", "\"/home/a b/tallowick\"" },
        { "/opt/100%/tallowick", "env /opt/100%%/tallowick" },
        { "/opt/50% off/tallowick", "env \"/opt/50%% off/tallowick\"" },
        { "/opt/$x \"q\"/t", "\"/opt/\\\\$x \\\\\"q\\\\\"/t\"" },
        { "/opt/back\\slash", "\"/opt/back\\\\\\\\slash\"" },
    };
    for (const auto& [program, exec] : cases) {
        const std::string text = XdgAutostart::entryText(program);
        EXPECT_NE(text.find("\nExec=" + exec + "\n"), std::string::npos) << text;
    }
}

// The entry as the desktop's own tools take it: desktop-file-validate
// accepts it and GLib's launcher (gio launch) starts the program, a
// stand-in that leaves a mark, from folders of awkward names.
TEST(XdgAutostartTest, EntryIsValidAndStartsTheProgram)
{
    IniTempDir dir;
    ScopedEnvironment environment;
    environment.set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const std::string mark = dir.file("started");
    // Each folder name tests one hazard: percent signs, a space, a %f that must not become a field
    // code, shell and quote characters, and a backslash.
    for (const std::string folder : { "plain", "100%", "50% off", "a %f b", "$x \"q\" 'y'", "back\\slash" }) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(dir.file(folder));
        const std::string program = dir.file(folder + "/tallowick");
        // The script writes its argument count to the mark, so reading "0" shows that gio passed
        // nothing, not even for %f.
        IniTempDir::write(program, "#!/bin/sh\necho \"$#\" > '" + mark + "'\n");
        ::chmod(program.c_str(), 0755);
        const std::string entry = dir.file("tallowick.desktop");
        IniTempDir::write(entry, XdgAutostart::entryText(program));
        // The entry is rewritten and the old mark removed for each folder, so a pass cannot come
        // from an earlier case.
        std::filesystem::remove(mark);

        EXPECT_EQ(std::system(("desktop-file-validate '" + entry + "' >&2").c_str()), 0);
        EXPECT_EQ(std::system(("gio launch '" + entry + "' >&2").c_str()), 0);
        // The start is polled for: up to 100 tries, 50 ms apart, five seconds in all.
        for (int tries = 0; tries < 100 && !std::filesystem::exists(mark); ++tries)
            ::usleep(50'000);
        ASSERT_TRUE(std::filesystem::exists(mark)) << "the program did not start";
        EXPECT_EQ(IniTempDir::read(mark), "0\n") << "the program gets no arguments";
    }
}

TEST(XdgAutostartTest, RunningProgramPathIsAbsolute)
{
    // The path must be absolute and name an existing regular file.
    const std::string path = RunningProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(LinuxCDDriveFinderTest, LowestNumberedDriveAndItsMountPoint)
{
    // The kernel lists the newest drive first.
    const std::string info = "CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n\n"
                             "drive name:\t\tsr1\tsr0\ndrive speed:\t\t24\t24\n";
    // The lowest number wins by value, not by text: from sr10, sr2 and sr3 it picks sr2, although
    // "sr10" sorts first as a string. A drive-name line with no names, or no text at all, gives an
    // empty name.
    EXPECT_EQ(LinuxCDDriveFinder::FirstDriveName(info), "sr0");
    EXPECT_EQ(LinuxCDDriveFinder::FirstDriveName("drive name:\tsr10\tsr2\tsr3\n"), "sr2");
    EXPECT_EQ(LinuxCDDriveFinder::FirstDriveName("drive name:\tsr0\n"), "sr0");
    EXPECT_EQ(LinuxCDDriveFinder::FirstDriveName("CD-ROM information\n\ndrive name:\n"), "");
    EXPECT_EQ(LinuxCDDriveFinder::FirstDriveName(""), "");

    const std::string mounts = "/dev/sda1 / ext4 rw 0 0\n"
                               "/dev/sr10 /media/other iso9660 ro 0 0\n"
                               "/dev/sr1 /media/user/Other iso9660 ro 0 0\n"
                               "/dev/sr0 /media/user/My\\040Disc iso9660 ro 0 0\n";
    // The mount table writes a space as \040, and it comes back decoded. An unlisted device,
    // /dev/sr2, gives an empty text.
    EXPECT_EQ(LinuxCDDriveFinder::MountPointOf("/dev/sr0", mounts), "/media/user/My Disc");
    EXPECT_EQ(LinuxCDDriveFinder::MountPointOf("/dev/sr2", mounts), "");

    IniTempDir dir;
    IniTempDir::write(dir.file("info"), info);
    IniTempDir::write(dir.file("mounts"), mounts);
    // Read from the files, the finder joins the two: sr0 from the drive list, prefixed with /dev/,
    // and that device's decoded mount point.
    const std::optional<CDDrive> drive
        = LinuxCDDriveFinder(dir.file("info"), dir.file("mounts")).FindCDDrive();
    ASSERT_TRUE(drive);
    EXPECT_EQ(drive->device, "/dev/sr0");
    EXPECT_EQ(drive->mountPoint, "/media/user/My Disc");

    // Without a readable drive list there is no drive at all.
    EXPECT_FALSE(LinuxCDDriveFinder(dir.file("missing"), dir.file("mounts")).FindCDDrive());
}

} // namespace
