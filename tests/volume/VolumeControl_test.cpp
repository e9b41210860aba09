/*
 * Tests VolumeControl's conversions between a 16-bit mixer channel and a 0-100 level, its stepping
 * and its reads, over a fake mixer and a status that records texts. Both conversions round halves
 * to even, and every level survives a round trip. A step reads the left channel, adds or
 * subtracts, clamps to 0-100 and writes the result to both channels. Without a device nothing is
 * written and a text is reported instead.
 */
#include "platform/fake/FakeMixer.h"
#include "tests/controls/RecordingStatusFixture.h"
#include "volume/VolumeControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t both(std::uint32_t channel)
{
    // Puts one channel value in both halves of the mixer word. The low half is the one read back:
    // 0x00008000 reads 50 and 0x80000000 reads 0.
    return channel | (channel << 16);
}

struct ConversionCase
{
    std::uint16_t channel;
    int level;
};

class ChannelToLevel : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(ChannelToLevel, RoundsHalvesToEven)
{
    EXPECT_EQ(VolumeControl::percentFromChannel(GetParam().channel), GetParam().level);
}

// 0x0280 x 100 / 65536 is exactly 0.9765625 and 0x0200 x 100 / 65536 is
// 0.78125; 0x2800 is 15.625; 0x0080 is 0.1953125; 0x8000 is exactly 50.
INSTANTIATE_TEST_SUITE_P(Table, ChannelToLevel,
    testing::Values(ConversionCase { 0x0000, 0 }, ConversionCase { 0x0080, 0 }, ConversionCase { 0x0200, 1 },
        ConversionCase { 0x0280, 1 }, ConversionCase { 0x2800, 16 }, ConversionCase { 0x8000, 50 },
        ConversionCase { 0x8CCC, 55 }, ConversionCase { 0xFFFF, 100 }, ConversionCase { 0xFF00, 100 }));

TEST(ChannelToLevel, HalfwayValuesGoToTheEvenLevel)
{
    // Whole channel values that sit exactly halfway between two levels:
    // 8192 is 12.5, 24576 is 37.5, 40960 is 62.5, 57344 is 87.5.
    EXPECT_EQ(VolumeControl::percentFromChannel(8192), 12);
    // 37.5 and 87.5 go up while 12.5 and 62.5 go down, each to its even neighbour, so plain
    // round-half-up would fail here.
    EXPECT_EQ(VolumeControl::percentFromChannel(24576), 38);
    EXPECT_EQ(VolumeControl::percentFromChannel(40960), 62);
    EXPECT_EQ(VolumeControl::percentFromChannel(57344), 88);
}

class LevelToChannel : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(LevelToChannel, RoundsHalvesToEven)
{
    EXPECT_EQ(VolumeControl::channelFromPercent(GetParam().level), GetParam().channel);
}

// 50 x 65535 / 100 = 32767.5 goes to the even 32768; 10 gives 6553.5,
// which goes to 6554.
INSTANTIATE_TEST_SUITE_P(Table, LevelToChannel,
    testing::Values(ConversionCase { 0, 0 }, ConversionCase { 6554, 10 }, ConversionCase { 32768, 50 },
        ConversionCase { 36044, 55 }, ConversionCase { 58982, 90 }, ConversionCase { 65535, 100 },
        ConversionCase { 655, 1 }, ConversionCase { 64880, 99 }));

TEST(VolumeControl, EveryLevelReadsBackAsItself)
{
    for (int level = 0; level <= 100; ++level) {
        // Each of the 101 levels must survive the round trip, so a level written by a step reads
        // back exactly.
        const std::uint16_t channel = VolumeControl::channelFromPercent(level);
        EXPECT_EQ(VolumeControl::percentFromChannel(channel), level) << "level " << level;
    }
}

struct StepCase
{
    const char* name;
    std::uint32_t before;
    bool up;
    int step;
    std::uint32_t written;
};

class StepVolume : public testing::TestWithParam<StepCase>
{
};

TEST_P(StepVolume, WritesTheClampedLevelToBothChannels)
{
    const StepCase& c = GetParam();
    FakeMixer mixer(c.before);
    RecordingStatus status;
    VolumeControl volume(mixer, status);
    volume.StepVolume(c.up, c.step);
    // One write is expected per step, even when clamping leaves the level as it was.
    ASSERT_EQ(mixer.writes().size(), 1u);
    EXPECT_EQ(mixer.writes().front(), c.written) << std::hex << mixer.writes().front();
}

// These are built through channelFromPercent so the starting words sit exactly on whole levels;
// 32768 is what 50 converts to.
const std::uint32_t level98 = both(VolumeControl::channelFromPercent(98));
const std::uint32_t level3 = both(VolumeControl::channelFromPercent(3));
const std::uint32_t level50 = both(32768);

// From 98 a step of 5 gives 103, clamped to 0xFFFF. From 3 a step of 5 down gives -2, clamped to
// 0. A negative step turns the direction round, so 50 up by -5 writes 45. 0x00008000 holds 50 only
// in the left half, and the resulting 55 goes to both halves as 0x8CCC.
INSTANTIATE_TEST_SUITE_P(Table, StepVolume,
    testing::Values(StepCase { "UpPastFullStopsAtFull", level98, true, 5, both(0xFFFF) },
        StepCase { "DownPastSilenceStopsAtZero", level3, false, 5, 0 },
        StepCase { "UpAtFullWritesFullAgain", both(0xFFFF), true, 5, both(0xFFFF) },
        StepCase { "DownAtZeroWritesZeroAgain", 0, false, 5, 0 },
        StepCase { "OnlyTheLeftChannelIsRead", 0x00008000, true, 5, both(0x8CCC) },
        StepCase { "NegativeStepUpLowers", level50, true, -5, both(VolumeControl::channelFromPercent(45)) },
        StepCase { "NegativeStepDownRaises", level50, false, -5, both(0x8CCC) },
        StepCase { "ZeroStepRewritesTheLevel", 0x0000FFFF, true, 0, both(0xFFFF) },
        StepCase { "HugeStepUpGoesToFull", level50, true, 32767, both(0xFFFF) },
        StepCase { "HugeStepDownGoesToSilence", level50, false, 32767, 0 }),
    [](const testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

TEST(StepVolume, RepeatedStepsNeverDrift)
{
    FakeMixer mixer(0);
    RecordingStatus status;
    VolumeControl volume(mixer, status);
    for (int expected = 5; expected <= 100; expected += 5) {
        volume.StepVolume(true, 5);
        EXPECT_EQ(volume.GetVolumePercent(), expected);
    }
    // Twenty steps of 5 reach 100, then 33 steps of 3 fall to 1. Each result must be exact, so no
    // rounding error may build up from step to step.
    for (int expected = 97; expected >= 1; expected -= 3) {
        volume.StepVolume(false, 3);
        EXPECT_EQ(volume.GetVolumePercent(), expected);
    }
}

TEST(StepVolume, WithoutADeviceNothingIsWrittenAndTheLevelReadsZero)
{
    FakeMixer mixer(level50);
    // With the device gone, a read gives 0 silently. Each attempted step reports No sound server
    // once and leaves the mixer word untouched.
    mixer.setDevice(false);
    RecordingStatus status;
    VolumeControl volume(mixer, status);
    const std::vector<std::string>& said = status.texts;
    EXPECT_EQ(volume.GetVolumePercent(), 0);
    EXPECT_TRUE(said.empty()) << "a read alone says nothing";
    volume.StepVolume(true, 5);
    volume.StepVolume(false, 5);
    EXPECT_TRUE(mixer.writes().empty());
    EXPECT_EQ(mixer.word(), level50);
    EXPECT_EQ(said, (std::vector<std::string> { "No sound server", "No sound server" }));
}

TEST(StepVolume, WithADeviceNothingIsSaid)
{
    FakeMixer mixer(level50);
    RecordingStatus status;
    VolumeControl volume(mixer, status);
    const std::vector<std::string>& said = status.texts;
    volume.StepVolume(true, 5);
    EXPECT_TRUE(said.empty());
}

TEST(GetVolumePercent, ReadsTheLeftChannel)
{
    FakeMixer mixer(0x00008000);
    RecordingStatus status;
    VolumeControl volume(mixer, status);
    EXPECT_EQ(volume.GetVolumePercent(), 50);
    // Only the high half is set, so the left channel reads 0 although the other half is at 50
    // percent.
    mixer.setWord(0x80000000);
    EXPECT_EQ(volume.GetVolumePercent(), 0);
}

} // namespace
