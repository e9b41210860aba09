/*
 * Checks the mapping between 16-bit channel values and the PulseAudio volume scale, whose full
 * value is `normal`: every channel value must survive the round trip, and anything above `normal`
 * reads back as full.
 */
#include "platform/linux/PulseVolumeScale.h"

#include <gtest/gtest.h>

namespace {

using namespace PulseVolumeScale;

TEST(PulseVolumeScale, EveryChannelValueSurvivesTheRoundTrip)
{
    // The counter is 32-bit so the loop can pass 0xFFFF and end; a 16-bit counter would wrap to 0
    // and never stop.
    for (std::uint32_t channel = 0; channel <= 0xFFFF; ++channel)
        ASSERT_EQ(toChannel(fromChannel(std::uint16_t(channel))), channel) << channel;
}

TEST(PulseVolumeScale, FullChannelIsTheNormalMaximum)
{
    EXPECT_EQ(fromChannel(0xFFFF), normal);
    EXPECT_EQ(fromChannel(0), 0u);
    EXPECT_EQ(toChannel(normal), 0xFFFF);
    EXPECT_EQ(toChannel(0), 0);
    EXPECT_EQ(fromChannel(0x8000), 0x8001u);
}

TEST(PulseVolumeScale, AboveTheNormalMaximumReadsAsFull)
{
    EXPECT_EQ(toChannel(normal + 1), 0xFFFF);
    EXPECT_EQ(toChannel(normal * 3 / 2), 0xFFFF);
    EXPECT_EQ(toChannel(0xFFFFFFFFu), 0xFFFF);
}

} // namespace
