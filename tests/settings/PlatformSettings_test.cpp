#include "SettingsFixture.h"

#include "platform/linux/LinuxCDDriveFinder.h"
#include "platform/linux/XdgAutostart.h"
#include "platform/linux/XdgConfigDirectory.h"

#include <cstdlib>
#include <optional>

namespace {

// Sets or unsets environment variables for one test and restores them.
class ScopedEnvironment
{
public:
    void set(const char* name, std::optional<std::string> value)
    {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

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
    const std::vector<Case> cases {
        { config, home, config + "/tallowick" },
        { std::nullopt, home, home + "/.config/tallowick" },
        { "", home, home + "/.config/tallowick" },
        { "relative/config", home, home + "/.config/tallowick" },
        { std::nullopt, std::nullopt, "unknown" },
        { std::nullopt, "", "unknown" },
    };
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.set("XDG_CONFIG_HOME", c.xdgConfigHome);
        environment.set("HOME", c.home);
        const std::string path = XdgConfigDirectory().WindowsDirectory();
        EXPECT_EQ(path, c.expected);
        if (c.expected != "unknown") {
            EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
        }
    }
    EXPECT_FALSE(std::filesystem::exists("unknown"));
}

TEST(XdgAutostartTest, EntryAppearsAndDisappears)
{
    IniTempDir dir;
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", dir.path().string());
    const std::string entry = dir.file("autostart/tallowick.desktop");
    ASSERT_EQ(XdgAutostart::entryPath(), entry);

    XdgAutostart autostart("/opt/tallowick/bin/tallowick");
    autostart.SetRunAtStartup(true);
    EXPECT_EQ(IniTempDir::read(entry),
        "[Desktop Entry]\nType=Application\nName=Tallowick\nComment=System actions on global keyboard "
        "hotkeys\nIcon=tallowick\nExec=/opt/tallowick/bin/tallowick\n");
    autostart.SetRunAtStartup(true);
    EXPECT_TRUE(std::filesystem::exists(entry));

    autostart.SetRunAtStartup(false);
    EXPECT_FALSE(std::filesystem::exists(entry));
    autostart.SetRunAtStartup(false);
    EXPECT_FALSE(std::filesystem::exists(entry));
}

TEST(XdgAutostartTest, ExecIsQuotedWhenThePathNeedsIt)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        { "/usr/bin/tallowick", "/usr/bin/tallowick" },
        { "/home/a b/tallowick", "\"/home/a b/tallowick\"" },
        { "/opt/100%/tallowick", "/opt/100%%/tallowick" },
        { "/opt/$x \"q\"/t", "\"/opt/\\\\$x \\\\\"q\\\\\"/t\"" },
        { "/opt/back\\slash", "\"/opt/back\\\\\\\\slash\"" },
    };
    for (const auto& [program, exec] : cases) {
        const std::string text = XdgAutostart::entryText(program);
        EXPECT_NE(text.find("\nExec=" + exec + "\n"), std::string::npos) << text;
    }
}

TEST(XdgAutostartTest, RunningProgramPathIsAbsolute)
{
    const std::string path = RunningProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(LinuxCDDriveFinderTest, FirstListedDriveAndItsMountPoint)
{
    const std::string info = "CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n\n"
                             "drive name:\t\tsr1\tsr0\ndrive speed:\t\t24\t24\n";
    EXPECT_EQ(LinuxCDDriveFinder::FirstDriveName(info), "sr1");
    EXPECT_EQ(LinuxCDDriveFinder::FirstDriveName("CD-ROM information\n\ndrive name:\n"), "");
    EXPECT_EQ(LinuxCDDriveFinder::FirstDriveName(""), "");

    const std::string mounts = "/dev/sda1 / ext4 rw 0 0\n"
                               "/dev/sr10 /media/other iso9660 ro 0 0\n"
                               "/dev/sr1 /media/user/My\\040Disc iso9660 ro 0 0\n";
    EXPECT_EQ(LinuxCDDriveFinder::MountPointOf("/dev/sr1", mounts), "/media/user/My Disc");
    EXPECT_EQ(LinuxCDDriveFinder::MountPointOf("/dev/sr0", mounts), "");

    IniTempDir dir;
    IniTempDir::write(dir.file("info"), info);
    IniTempDir::write(dir.file("mounts"), mounts);
    const std::optional<CDDrive> drive
        = LinuxCDDriveFinder(dir.file("info"), dir.file("mounts")).FindCDDrive();
    ASSERT_TRUE(drive);
    EXPECT_EQ(drive->device, "/dev/sr1");
    EXPECT_EQ(drive->mountPoint, "/media/user/My Disc");

    EXPECT_FALSE(LinuxCDDriveFinder(dir.file("missing"), dir.file("mounts")).FindCDDrive());
}

} // namespace
