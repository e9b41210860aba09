#include "LockHolderFixture.h"

#include "platform/fake/FakeConfigDirectory.h"
#include "platform/linux/FlockSingleInstance.h"
#include "tests/settings/IniTempDirFixture.h"
#include "tests/settings/ScopedEnvironmentFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Where the lock lives, and lock files that another user could plant.
class FlockPlacesTest : public testing::Test
{
protected:
    IniTempDir m_dir;
    ScopedEnvironment m_environment;
    FakeConfigDirectory m_settings { m_dir.file("settings") };
};

TEST_F(FlockPlacesTest, RuntimeFolderOrElseTheSettingsFolder)
{
    const std::string runtime = m_dir.folder("runtime", 0700);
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
        EXPECT_EQ(FlockSingleInstance::defaultLockPath(m_settings), expected) << xdgRuntimeDir.value_or("unset");
    }
}

TEST_F(FlockPlacesTest, LinkIsNeverFollowed)
{
    const std::string target = m_dir.file("target");
    const std::string lock = m_dir.file("tallowick.lock");
    fs::create_symlink(target, lock);
    FlockSingleInstance first(lock);
    FlockSingleInstance second(lock);
    EXPECT_TRUE(first.claim()) << "the program runs";
    EXPECT_TRUE(second.claim()) << "without a lock to share";
    EXPECT_FALSE(fs::exists(target)) << "nothing made at the link's target";
}

TEST_F(FlockPlacesTest, LockFileOfAnotherUserCannotStopTheStartAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file that belongs to another user";
    const std::string lock = m_dir.file("tallowick.lock");
    IniTempDir::write(lock, "");
    ASSERT_EQ(::chown(lock.c_str(), 4321, 4321), 0);
    // The other user holds a lock on their file.
    LockHolder holder;
    ASSERT_TRUE(holder.hold(lock));
    FlockSingleInstance instance(lock);
    EXPECT_TRUE(instance.claim());
}

} // namespace
