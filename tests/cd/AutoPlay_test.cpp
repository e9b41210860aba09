/*
 * Drives auto-play through CdRig. Ticking the box posts the activation text and starts the disc
 * watch, and each fire() of the fake watch stands for a disc-change report on which /dev/sr0 is
 * checked. The tests follow the disc size last seen and the tracks handed to the player. They
 * cover repeated reports, a new disc after track two, unmounted discs, removal, clearing and
 * ticking again, a missing drive and sizes above 32 bits. SetUp installs a player, so any play
 * reaches the recording launcher.
 */
#include "CdFixture.h"

#include <gtest/gtest.h>

namespace {

using Tracks = std::vector<std::string>;

class AutoPlayTest : public ::testing::Test
{
protected:
    CdRig rig;
    // Members are built in declaration order, so rig and its scratch directory exist before this
    // disc is made.
    std::string twoTracks = rig.scratch.disc("two", { "MPEGAV/AVSEQ01.DAT", "MPEGAV/AVSEQ02.DAT" });

    void SetUp() override { rig.installPlayer(); }
    // The box ticked, and the watch's first report.
    void tickWithFirstCheck()
    {
        rig.autoPlay.chkAutoPlay_Click(true);
        rig.watch.fire();
    }
};

TEST_F(AutoPlayTest, TickedWithADiscInPlaysAtTheFirstCheck)
{
    rig.insert(twoTracks, 650'000'000);

    rig.autoPlay.chkAutoPlay_Click(true);
    EXPECT_EQ(rig.status.texts, (Tracks { "Auto play VCD is activated." }));
    EXPECT_TRUE(rig.watch.isWatching());
    // The settings load ticks the box before it loads the player choice:
    // the first check waits for the watch's first report.
    EXPECT_TRUE(rig.launcher.starts().empty());

    rig.watch.fire();
    EXPECT_EQ(rig.played(), (Tracks { twoTracks + "/MPEGAV/AVSEQ01.DAT" }));
    // The disc's size is remembered, so a later report about the same disc counts as no change.
    EXPECT_EQ(rig.autoPlay.lngLastCDSize(), 650'000'000u);

    // Nothing changed: a report of the watch plays nothing.
    rig.watch.fire();
    EXPECT_EQ(rig.launcher.starts().size(), 1u);
}

// One new disc for the parameterised test: its files, and the track expected to play after the old
// disc had reached track two.
struct NewDiscCase
{
    const char* name;
    std::vector<std::string> files;
    const char* expected;
};

class AutoPlayNewDiscTest : public AutoPlayTest, public ::testing::WithParamInterface<NewDiscCase>
{
};

TEST_P(AutoPlayNewDiscTest, ANewDiscAfterTrackTwoGoesOnFromThere)
{
    rig.insert(twoTracks, 650'000'000);
    tickWithFirstCheck(); // track 1
    rig.videoCd.PlayVideoCD(); // track 2, by the hotkey
    ASSERT_EQ(
        rig.played(), (Tracks { twoTracks + "/MPEGAV/AVSEQ01.DAT", twoTracks + "/MPEGAV/AVSEQ02.DAT" }));

    // The new disc has its own directory and a different size, so the next report sees a change.
    const std::string newDisc = rig.scratch.disc("new", GetParam().files);
    rig.insert(newDisc, 700'000'000);
    rig.watch.fire();

    // Play goes on from where the old disc stopped: the next track is the third one on a
    // three-track disc, and wraps back to the first on a disc of two.
    EXPECT_EQ(rig.played().back(), newDisc + "/MPEGAV/" + GetParam().expected);
}

// The third argument names each instance after its case's name field, for example WithAThirdTrack.
INSTANTIATE_TEST_SUITE_P(Discs, AutoPlayNewDiscTest,
    ::testing::Values(
        NewDiscCase { "WithAThirdTrack", { "MPEGAV/AVSEQ01.DAT", "MPEGAV/AVSEQ02.DAT", "MPEGAV/AVSEQ03.DAT" },
            "AVSEQ03.DAT" },
        NewDiscCase { "WithTwoTracks", { "MPEGAV/AVSEQ01.DAT", "MPEGAV/AVSEQ02.DAT" }, "AVSEQ01.DAT" }),
    [](const ::testing::TestParamInfo<NewDiscCase>& row) { return std::string(row.param.name); });

TEST_F(AutoPlayTest, ADiscCountsOnceItIsMountedAndItsRemovalPlaysNothing)
{
    rig.insert("", 650'000'000); // in the drive, not mounted yet
    tickWithFirstCheck();
    // A disc that is not mounted is not counted: the remembered size stays 0 and nothing plays
    // until a later report finds it mounted.
    EXPECT_EQ(rig.autoPlay.lngLastCDSize(), 0u);
    EXPECT_TRUE(rig.launcher.starts().empty());

    rig.insert(twoTracks, 650'000'000);
    rig.watch.fire();
    EXPECT_EQ(rig.played(), (Tracks { twoTracks + "/MPEGAV/AVSEQ01.DAT" }));

    // Removing the disc empties the drive; the next report sets the remembered size back to 0 and
    // starts no player.
    rig.device.remove(CdRig::drive);
    rig.watch.fire();
    EXPECT_EQ(rig.autoPlay.lngLastCDSize(), 0u);
    EXPECT_EQ(rig.launcher.starts().size(), 1u);
}

TEST_F(AutoPlayTest, DvdCapacitiesAreComparedInFull)
{
    // Two sizes above 4 GB that share their low 32 bits.
    const std::uint64_t first = 0x1'2345'6789;
    const std::uint64_t second = 0x2'2345'6789;
    rig.insert(twoTracks, first);
    tickWithFirstCheck();
    // DiskCapacity gives the full 64-bit value. Because the two sizes differ only above bit 31,
    // the new disc being played below shows that sizes are compared at full width.
    EXPECT_EQ(rig.autoPlay.DiskCapacity(), first);

    const std::string dvd = rig.scratch.disc("dvd", { "MPEGAV/AVSEQ01.DAT" });
    rig.insert(dvd, second);
    rig.watch.fire();

    EXPECT_EQ(rig.autoPlay.lngLastCDSize(), second);
    EXPECT_EQ(rig.played().back(), dvd + "/MPEGAV/AVSEQ01.DAT");
}

TEST_F(AutoPlayTest, ClearedStopsWatchingAndTickingAgainKeepsTheDiscSeen)
{
    rig.insert(twoTracks, 650'000'000);
    tickWithFirstCheck();
    rig.autoPlay.chkAutoPlay_Click(false);
    EXPECT_FALSE(rig.watch.isWatching());
    EXPECT_EQ(rig.status.texts.back(), "Auto play VCD is deactivated.");
    // While the box is cleared, a report about a new disc starts nothing.
    rig.insert(rig.scratch.disc("other", { "MPEGAV/AVSEQ01.DAT" }), 700'000'000);
    rig.watch.fire();
    EXPECT_EQ(rig.launcher.starts().size(), 1u);

    rig.insert(twoTracks, 650'000'000);
    // Ticking again with the first disc back starts nothing, because the last size seen was kept
    // through the clear and the first check finds no change.
    tickWithFirstCheck();
    EXPECT_EQ(rig.launcher.starts().size(), 1u);
    EXPECT_EQ(rig.status.texts,
        (Tracks {
            "Auto play VCD is activated.", "Auto play VCD is deactivated.", "Auto play VCD is activated." }));
}

TEST_F(AutoPlayTest, WithoutADriveOnlyTheStatusChanges)
{
    // An empty drive path means there is no drive. Ticking still posts the status text, but it
    // starts no watch, reads no capacity and plays nothing.
    rig.pages.showCDDrive("");
    rig.insert(twoTracks, 650'000'000);

    tickWithFirstCheck();

    EXPECT_EQ(rig.status.texts, (Tracks { "Auto play VCD is activated." }));
    EXPECT_EQ(rig.watch.starts(), 0);
    EXPECT_EQ(rig.autoPlay.DiskCapacity(), 0u);
    EXPECT_TRUE(rig.launcher.starts().empty());
}

} // namespace
