/*
 * Checks the file-lock single-instance guard. A second claim on the same path fails while the
 * first holder lives. The claim frees once the holder object is destroyed or its process is
 * killed, even though the lock file stays behind. A path where no lock can be made still lets the
 * program run.
 */
#include "LockHolderFixture.h"

#include "platform/linux/FlockSingleInstance.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct LockDir
{
    QTemporaryDir dir;
    // Each test gets a fresh temporary directory, so no earlier holder can be present.
    std::string path = (dir.path() + QStringLiteral("/tallowick.lock")).toStdString();
};

TEST(FlockSingleInstance, TheSecondClaimFails)
{
    LockDir lock;
    FlockSingleInstance first(lock.path);
    FlockSingleInstance second(lock.path);
    EXPECT_TRUE(first.claim());
    EXPECT_FALSE(second.claim());
}

TEST(FlockSingleInstance, TheClaimEndsWithItsHolder)
{
    LockDir lock;
    {
        FlockSingleInstance first(lock.path);
        ASSERT_TRUE(first.claim());
    }
    FlockSingleInstance next(lock.path);
    EXPECT_TRUE(next.claim());
}

TEST(FlockSingleInstance, AKilledHolderLeavesNoStaleLock)
{
    LockDir lock;
    // Another process takes the lock, as a running copy would, and says so.
    LockHolder holder;
    ASSERT_TRUE(holder.hold(lock.path));
    FlockSingleInstance probe(lock.path);
    ASSERT_FALSE(probe.claim());

    holder.end();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(lock.path))); // the file stays behind
    EXPECT_TRUE(probe.claim());
}

TEST(FlockSingleInstance, AnUnusableLockPlaceDoesNotStopTheProgram)
{
    FlockSingleInstance nowhere("/nonexistent-dir/tallowick.lock");
    EXPECT_TRUE(nowhere.claim());
}

} // namespace
