/*
 * Checks where FlockSingleInstance places its lock and what it does when the lock's place holds
 * something it cannot use: the program always starts, held reports whether the lock was taken, and
 * any reason for not taking it is logged as a Qt warning. LoggedWarnings catches those warnings
 * for as long as it lives. Each test works in its own temporary folder, with a fake settings
 * folder inside it, and with the environment changes made through ScopedEnvironment.
 */
#include "LockHolderFixture.h"

#include "platform/fake/FakeConfigDirectory.h"
#include "platform/linux/FlockSingleInstance.h"
#include "tests/settings/IniTempDirFixture.h"
#include "tests/settings/ScopedEnvironmentFixture.h"

#include <QProcess>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The warnings logged while the object lives.
class LoggedWarnings
{
public:
    // The Qt handler is a plain function pointer, so the lines and the handler it replaced are
    // kept in statics shared by every instance.
    LoggedWarnings() { s_previous = qInstallMessageHandler(&LoggedWarnings::record); }
    ~LoggedWarnings()
    {
        qInstallMessageHandler(s_previous);
        // Clearing the lines means the next instance starts with none.
        s_lines.clear();
    }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;
    std::string text() const
    {
        std::string all;
        for (const std::string& line : s_lines)
            all += line + "\n";
        return all;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            s_lines.push_back(message.toStdString());
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<std::string> s_lines;
};

// Where the lock lives, and lock files that another user could plant.
class FlockPlacesTest : public testing::Test
{
protected:
    IniTempDir m_dir;
    ScopedEnvironment m_environment;
    // Built after m_dir, as it is declared after it, since its folder is a path inside m_dir.
    FakeConfigDirectory m_settings { m_dir.file("settings") };
};

TEST_F(FlockPlacesTest, RuntimeFolderOrElseTheSettingsFolder)
{
    const std::string runtime = m_dir.folder("runtime", 0700);
    // 01777 makes a folder every user can write to, even with the sticky bit, so it is refused
    // like the other unusable runtime folders.
    const std::string shared = m_dir.folder("shared", 01777);
    const std::string fallback = m_dir.file("settings/tallowick.lock");
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases {
        { runtime, runtime + "/tallowick.lock" },
        { std::nullopt, fallback },
        { "", fallback },
        { "relative/runtime", fallback },
        { m_dir.file("missing"), fallback },
        { shared, fallback },
    };
    for (const auto& [xdgRuntimeDir, expected] : cases) {
        m_environment.set("XDG_RUNTIME_DIR", xdgRuntimeDir);
        // An unset variable is printed as "unset" when a case fails.
        EXPECT_EQ(FlockSingleInstance::defaultLockPath(m_settings), expected) << xdgRuntimeDir.value_or("unset");
    }
}

TEST_F(FlockPlacesTest, LinkIsNeverFollowed)
{
    const std::string target = m_dir.file("target");
    const std::string lock = m_dir.file("tallowick.lock");
    // The link points at a file that does not exist yet, so any file created through it would show
    // up at target.
    fs::create_symlink(target, lock);
    FlockSingleInstance first(lock);
    FlockSingleInstance second(lock);
    // Both instances start even though neither holds the lock, so nothing is shared through the
    // link.
    EXPECT_TRUE(first.claim()) << "the program runs";
    EXPECT_TRUE(second.claim()) << "without a lock to share";
    EXPECT_FALSE(first.held());
    EXPECT_FALSE(second.held());
    EXPECT_FALSE(fs::exists(target)) << "nothing made at the link's target";
}

// Whatever stands at the lock's place, the program runs; without the lock
// it knows it holds none, and the log names the real reason.
TEST_F(FlockPlacesTest, ALockThatCannotBeTakenIsReportedWithItsReason)
{
    const std::string lock = m_dir.file("tallowick.lock");
    struct Case
    {
        const char* name;
        std::function<void()> make;
        bool held;
        std::string reason;
    };
    const std::vector<Case> cases {
        { "own file", [&lock] { IniTempDir::write(lock, ""); }, true, "" },
        { "nothing", [] {}, true, "" },
        { "FIFO", [&lock] { ::mkfifo(lock.c_str(), 0600); }, false, "it is not a regular file" },
        { "folder", [&lock] { fs::create_directory(lock); }, false, "Is a directory" },
        { "link", [&lock, this] { fs::create_symlink(m_dir.file("elsewhere"), lock); }, false,
            "Too many levels of symbolic links" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left, whether a file, FIFO, empty folder or link, before this
        // case makes its own.
        fs::remove(lock);
        c.make();
        // Made after make(), so only the warnings of the claim below are caught.
        LoggedWarnings warnings;
        FlockSingleInstance instance(lock);
        EXPECT_TRUE(instance.claim());
        EXPECT_EQ(instance.held(), c.held);
        if (c.held) {
            EXPECT_EQ(warnings.text(), "");
        } else {
            EXPECT_NE(warnings.text().find(c.reason), std::string::npos) << warnings.text();
            // Only a file owned by someone else may be blamed on another user.
            EXPECT_EQ(warnings.text().find("another user"), std::string::npos) << warnings.text();
        }
    }
}

TEST_F(FlockPlacesTest, LockFileOfAnotherUserCannotStopTheStartAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file that belongs to another user";
    const std::string lock = m_dir.file("tallowick.lock");
    IniTempDir::write(lock, "");
    // Gives the file to a user other than root, which only root may do.
    ASSERT_EQ(::chown(lock.c_str(), 4321, 4321), 0);
    // The other user holds a lock on their file.
    LockHolder holder;
    ASSERT_TRUE(holder.hold(lock));
    LoggedWarnings warnings;
    FlockSingleInstance instance(lock);
    EXPECT_TRUE(instance.claim());
    EXPECT_FALSE(instance.held());
    EXPECT_NE(warnings.text().find("it belongs to another user"), std::string::npos) << warnings.text();
}

} // namespace
