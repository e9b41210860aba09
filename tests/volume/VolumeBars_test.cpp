/*
 * Checks the bars VolumeBars::forLevel lays out for a level and window size: how many show, where
 * each sits, and which are flagged past bar 16. The table covers two screens at the level
 * thresholds. Separate tests cover a width that gives a fractional pitch and the fixed design bar.
 */
#include "volume/VolumeBars.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct BarsCase
{
    int level;
    int width;
    int height;
    int count;
    int pitch;
    int top;
};

class VolumeBarsForLevel : public testing::TestWithParam<BarsCase>
{
};

TEST_P(VolumeBarsForLevel, OneBarPerFivePercentAfterBarZero)
{
    const BarsCase& c = GetParam();
    const std::vector<VolumeBar> bars = VolumeBars::forLevel(c.level, c.width, c.height);
    ASSERT_EQ(int(bars.size()), c.count);
    for (int i = 0; i < c.count; ++i) {
        // Every bar is 15 by 57 and starts 40 pixels in, and only bars from 17 on are flagged. The
        // table puts the threshold for bar i at level 5i-2: 2 shows only bar 0, 3 adds bar 1, 8
        // adds bar 2 and 83 adds bar 17. Levels past 100 or below 0 hold at 21 and 1 bars.
        const VolumeBar expected { 40 + i * c.pitch, c.top, 15, 57, i > 16 };
        EXPECT_EQ(bars[size_t(i)], expected)
            << "bar " << i << " at left " << bars[size_t(i)].left << ", top " << bars[size_t(i)].top;
    }
}

// The row's top is 2000 twips (133 1/3 pixels) above the window's bottom:
// 600 - 133.3 = 466.7, 1024 - 133.3 = 890.7. The pitch is 35 pixels on
// 800 and 56 on 1280.
INSTANTIATE_TEST_SUITE_P(Screens, VolumeBarsForLevel,
    testing::Values(BarsCase { 0, 800, 600, 1, 35, 467 }, BarsCase { 2, 800, 600, 1, 35, 467 },
        BarsCase { 3, 800, 600, 2, 35, 467 }, BarsCase { 82, 800, 600, 17, 35, 467 },
        BarsCase { 83, 800, 600, 18, 35, 467 }, BarsCase { 100, 800, 600, 21, 35, 467 },
        BarsCase { 0, 1280, 1024, 1, 56, 891 }, BarsCase { 2, 1280, 1024, 1, 56, 891 },
        BarsCase { 3, 1280, 1024, 2, 56, 891 }, BarsCase { 82, 1280, 1024, 17, 56, 891 },
        BarsCase { 83, 1280, 1024, 18, 56, 891 }, BarsCase { 100, 1280, 1024, 21, 56, 891 },
        BarsCase { 1, 1280, 1024, 1, 56, 891 }, BarsCase { 7, 1280, 1024, 2, 56, 891 },
        BarsCase { 8, 1280, 1024, 3, 56, 891 }, BarsCase { 150, 1280, 1024, 21, 56, 891 },
        BarsCase { -5, 1280, 1024, 1, 56, 891 }),
    [](const testing::TestParamInfo<BarsCase>& row) {
        // Parameter names may hold only letters, digits and underscores, so a negative level is
        // spelled with Minus.
        return "level" + std::string(row.param.level < 0 ? "Minus" : "")
            + std::to_string(std::abs(row.param.level)) + "_" + std::to_string(row.param.width);
    });

TEST(VolumeBars, PitchFollowsAWidthThatIsNoMultipleOf800)
{
    // 1024 pixels give a pitch of 44.8; each bar is placed on the nearest
    // pixel of its exact position.
    const std::vector<VolumeBar> bars = VolumeBars::forLevel(100, 1024, 768);
    ASSERT_EQ(bars.size(), 21u);
    // 40 + 44.8 = 84.8 rounds to 85, 40 + 89.6 = 129.6 to 130, and 40 + 20 x 44.8 = 936 exactly.
    EXPECT_EQ(bars[1].left, 85);
    EXPECT_EQ(bars[2].left, 130);
    EXPECT_EQ(bars[20].left, 936);
}

TEST(VolumeBars, DesignBarStandsAtItsDesignPlace)
{
    EXPECT_EQ(VolumeBars::designBar(), (VolumeBar { 40, 466, 15, 57, false }));
}

} // namespace
