/*
 * Checks that CDTray moves the tray of /dev/sr0 without blocking the caller. The fake device can
 * hold a tray call part-way, and each test waits up to patience for the moves it expects to be
 * recorded. Presses made while a move is held collapse to the last one. A failing drive posts no
 * status, and an empty drive path sends nothing.
 */
#include "CdFixture.h"

#include "cd/CDTray.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Moves = std::vector<std::string>;

// Generous: the machine running the tests may be busy.
constexpr auto patience = 30s;

struct CDTrayTest : ::testing::Test
{
    CdPageModel pages;
    RecordingStatus status;
    FakeCDDevice device;
    // Declared last, so it is built after the pages and device it is given.
    CDTray tray { pages, device };
};

TEST_F(CDTrayTest, ASlowDriveDoesNotHoldUpTheCaller)
{
    device.holdTray();
    tray.SetCDDoor(true); // returns although the drive has not answered
    ASSERT_TRUE(device.waitUntilHeld(patience));
    EXPECT_TRUE(device.trayMoves().empty());

    device.releaseTray();
    EXPECT_EQ(device.waitForTrayMoves(1, patience), (Moves { "/dev/sr0 open" }));
    tray.SetCDDoor(false);
    EXPECT_EQ(device.waitForTrayMoves(2, patience), (Moves { "/dev/sr0 open", "/dev/sr0 close" }));
    EXPECT_TRUE(status.texts.empty());
}

TEST_F(CDTrayTest, WhileTheDriveIsBusyTheLastPressWins)
{
    device.holdTray();
    tray.SetCDDoor(true);
    ASSERT_TRUE(device.waitUntilHeld(patience));
    // Both presses arrive while the first open is held; only the last of them, the close, follows
    // the open.
    tray.SetCDDoor(true);
    tray.SetCDDoor(false);

    device.releaseTray();
    EXPECT_EQ(device.waitForTrayMoves(2, patience), (Moves { "/dev/sr0 open", "/dev/sr0 close" }));
    tray.SetCDDoor(true);
    EXPECT_EQ(device.waitForTrayMoves(3, patience).size(), 3u);
}

TEST_F(CDTrayTest, AFailingDriveIsNotReported)
{
    device.setTrayWorks(false);
    tray.SetCDDoor(true);
    EXPECT_EQ(device.waitForTrayMoves(1, patience), (Moves { "/dev/sr0 open" }));
    EXPECT_TRUE(status.texts.empty());
}

TEST_F(CDTrayTest, WithoutADriveNothingIsSent)
{
    pages.showCDDrive("");
    tray.SetCDDoor(true);
    // A short wait is enough here, because nothing is expected to arrive.
    EXPECT_FALSE(device.waitUntilHeld(100ms));
    EXPECT_TRUE(device.trayMoves().empty());
}

} // namespace
