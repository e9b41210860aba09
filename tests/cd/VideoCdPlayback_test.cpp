/*
 * Tests how a hotkey press plays a Video CD. PlayVideoCD lists the .DAT tracks in the disc's
 * MPEGAV folder and hands the next one to the system player or to the player chosen on the page.
 * It then advances intNextTrack, wrapping back to the first track. Cases check what a missing
 * player, a failed start, the other player and odd paths, and discs with nothing to play do to the
 * counter, and that none of them posts a status. ListVideoCdTracks is also tested on its own for
 * case-blind matching and name order.
 */
#include "CdFixture.h"

#include <gtest/gtest.h>

namespace {

using Tracks = std::vector<std::string>;

class VideoCdPlaybackTest : public ::testing::Test
{
protected:
    CdRig rig;
    std::string player = rig.installPlayer();
    // Track two is listed first here, so the play order shows that tracks are sorted by name.
    std::string disc = rig.scratch.disc("disc", { "MPEGAV/AVSEQ02.DAT", "MPEGAV/AVSEQ01.DAT" });

    // Each test starts with this disc in /dev/sr0, mounted at disc.
    void SetUp() override { rig.insert(disc, 1000); }
    std::string track(const std::string& name) const { return disc + "/MPEGAV/" + name; }
};

TEST_F(VideoCdPlaybackTest, EachPressPlaysTheNextTrackAndWrapsToTheFirst)
{
    for (int press = 0; press < 3; ++press)
        rig.videoCd.PlayVideoCD();

    // Three presses on two tracks play indices 0, 1 and then 0 again, which leaves intNextTrack at
    // 1.
    EXPECT_EQ(rig.played(), (Tracks { track("AVSEQ01.DAT"), track("AVSEQ02.DAT"), track("AVSEQ01.DAT") }));
    for (const FakeProcessLauncher::Start& start : rig.launcher.starts())
        EXPECT_EQ(start.program, player);
    EXPECT_EQ(rig.videoCd.intNextTrack(), 1);
    EXPECT_TRUE(rig.status.texts.empty());
}

TEST_F(VideoCdPlaybackTest, NoSystemPlayerStartsNothingAndTheNextPressBeginsAgain)
{
    rig.videoCd.PlayVideoCD();
    std::filesystem::remove(player);

    rig.videoCd.PlayVideoCD();
    EXPECT_EQ(rig.launcher.starts().size(), 1u);
    // With the system player gone, the press starts nothing and the counter goes back to 0, so the
    // next successful press plays AVSEQ01 again.
    EXPECT_EQ(rig.videoCd.intNextTrack(), 0);

    rig.installPlayer("vlc");
    rig.videoCd.PlayVideoCD();
    EXPECT_EQ(rig.played(), (Tracks { track("AVSEQ01.DAT"), track("AVSEQ01.DAT") }));
    // Once mpv is gone, the finder picks up vlc from the scratch bin.
    EXPECT_EQ(rig.launcher.starts().back().program, rig.scratch.path("bin/vlc"));
    EXPECT_TRUE(rig.status.texts.empty());
}

TEST_F(VideoCdPlaybackTest, AFailedStartBeginsAgainAtTheFirstTrack)
{
    rig.videoCd.PlayVideoCD();
    rig.launcher.setFails(true);
    rig.videoCd.PlayVideoCD();
    // A failed start resets the counter to 0 instead of moving past the track.
    EXPECT_EQ(rig.videoCd.intNextTrack(), 0);

    rig.launcher.setFails(false);
    rig.videoCd.PlayVideoCD();
    EXPECT_EQ(rig.played(), (Tracks { track("AVSEQ01.DAT"), track("AVSEQ02.DAT"), track("AVSEQ01.DAT") }));
    EXPECT_TRUE(rig.status.texts.empty());
}

TEST_F(VideoCdPlaybackTest, OtherPlayerAndTrackPathArriveAsOneArgumentEach)
{
    // Quotes, semicolons, command substitution, backticks and shell operators appear in both
    // paths; the test expects each path to reach the launcher unchanged, as one argument.
    const std::string odd = "it's \"odd\"; $(touch pwned) `id` & | > *";
    const std::string otherPlayer = rig.scratch.program("players " + odd + "/my player");
    const std::string oddDisc = rig.scratch.disc("disc " + odd, { "MPEGAV/AVSEQ 01; $(rm -rf x).DAT" });
    rig.insert(oddDisc, 2000);
    rig.pages.selectOptPlayVcd(1);
    rig.pages.setTxtPlayer(otherPlayer);

    rig.videoCd.PlayVideoCD();

    ASSERT_EQ(rig.launcher.starts().size(), 1u);
    const FakeProcessLauncher::Start& start = rig.launcher.starts()[0];
    EXPECT_EQ(start.program, otherPlayer);
    EXPECT_EQ(start.arguments, (Tracks { oddDisc + "/MPEGAV/AVSEQ 01; $(rm -rf x).DAT" }));
    EXPECT_EQ(start.workingDirectory, ""); // this program's own
}

TEST_F(VideoCdPlaybackTest, OtherPlayerNotChosenYetFailsQuietly)
{
    // Picking the other player with no path set gives a failed start: the counter stays 0 and no
    // status appears.
    rig.pages.selectOptPlayVcd(1);
    rig.launcher.setFails(true);
    rig.videoCd.PlayVideoCD();
    EXPECT_EQ(rig.videoCd.intNextTrack(), 0);
    EXPECT_TRUE(rig.status.texts.empty());
}

// One way of leaving nothing to play after a first press has played track 1, paired with the
// intNextTrack value expected after the next press.
struct NothingToPlayCase
{
    const char* name;
    void (*arrange)(CdRig& rig);
    int nextTrackAfter; // the press before played track 1
};

class NothingToPlayTest : public ::testing::TestWithParam<NothingToPlayCase>
{
};

TEST_P(NothingToPlayTest, StartsNoPlayer)
{
    CdRig rig;
    rig.installPlayer();
    rig.insert(rig.scratch.disc("first", { "MPEGAV/AVSEQ01.DAT" }), 1000);
    rig.videoCd.PlayVideoCD();
    ASSERT_EQ(rig.launcher.starts().size(), 1u);

    GetParam().arrange(rig);
    rig.videoCd.PlayVideoCD();

    EXPECT_EQ(rig.launcher.starts().size(), 1u);
    // In most cases the counter stays at 1; only a mount point that cannot be read resets it to 0.
    EXPECT_EQ(rig.videoCd.intNextTrack(), GetParam().nextTrackAfter);
    EXPECT_TRUE(rig.status.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Discs, NothingToPlayTest,
    ::testing::Values(NothingToPlayCase { "DiscWithoutMpegav",
                          [](CdRig& rig) {
                              // The .DAT files lie outside MPEGAV, so the disc has no tracks.
                              rig.insert(rig.scratch.disc("data", { "DATA/AVSEQ01.DAT", "AVSEQ02.DAT" }), 5);
                          },
                          1 },
        NothingToPlayCase {
            "EmptyMpegav", [](CdRig& rig) { rig.insert(rig.scratch.disc("empty", { "MPEGAV/" }), 5); }, 1 },
        NothingToPlayCase { "DiscNotMounted", [](CdRig& rig) { rig.insert("", 5); }, 1 },
        NothingToPlayCase { "NoDisc", [](CdRig& rig) { rig.device.remove(CdRig::drive); }, 1 },
        NothingToPlayCase { "NoDrive", [](CdRig& rig) { rig.pages.showCDDrive(""); }, 1 },
        NothingToPlayCase {
            "MountedDiscUnreadable", [](CdRig& rig) { rig.insert(rig.scratch.path("gone"), 5); }, 0 }),
    [](const ::testing::TestParamInfo<NothingToPlayCase>& row) { return std::string(row.param.name); });

TEST(ListVideoCdTracksTest, MatchesWithoutRegardToCaseAndKeepsOrdinaryFilesOnly)
{
    CdScratch scratch;
    const std::string root = scratch.disc("disc",
        { "mpegav/avseq03.dat", "mpegav/AVSEQ01.DAT", "mpegav/Avseq02.Dat", "mpegav/.hidden.DAT",
            "mpegav/folder.DAT/", "mpegav/readme.txt", "mpegav/DAT", "SEGMENT/ITEM0001.DAT" });

    // Returns the ordinary, non-hidden files in the mpegav folder whose extension is .DAT in any
    // case, in name order. Folders, other extensions, a file named just DAT and files in other
    // folders are left out.
    const std::optional<std::vector<std::string>> tracks = ListVideoCdTracks(root);

    ASSERT_TRUE(tracks);
    EXPECT_EQ(*tracks,
        (std::vector<std::string> {
            root + "/mpegav/AVSEQ01.DAT", root + "/mpegav/Avseq02.Dat", root + "/mpegav/avseq03.dat" }));
    // A root that does not exist gives an empty optional, not an empty list.
    EXPECT_FALSE(ListVideoCdTracks(scratch.path("missing")));
}

} // namespace
