#include "platform/fake/FakePacer.h"
#include "power/WarningCountdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Records what the countdown shows; the probes act as the user would while
// the progress bar or the digits serve pending events.
class RecordingView final : public WarningCountdown::View
{
public:
    void ShowCountdownDigits(int intSecondsLeft) override
    {
        digits.push_back(intSecondsLeft);
        if (onDigits)
            onDigits(intSecondsLeft);
    }
    void setProgressValue(int value) override
    {
        values.push_back(value);
        secondsAtPass.push_back(digits.back());
        if (onValue)
            onValue(value);
    }

    std::vector<int> digits;
    std::vector<int> values;
    // The seconds on display while each pass set its value.
    std::vector<int> secondsAtPass;
    std::function<void(int)> onDigits;
    std::function<void(int)> onValue;
};

struct CountdownRig
{
    RecordingView view;
    FakePacer pacer;
    bool cancelled = false;
    WarningCountdown countdown { view, pacer, [this] { return cancelled; } };
};

struct LengthCase
{
    const char* name;
    WarningCountdown::Length length;
    int passes;
    int passesShowingZero;
};

class CountdownLengthTest : public testing::TestWithParam<LengthCase>
{
};

TEST_P(CountdownLengthTest, CountsItsPassesSecondsAndValues)
{
    const LengthCase& c = GetParam();
    CountdownRig rig;
    EXPECT_TRUE(rig.countdown.run(c.length));

    std::vector<int> expectedDigits;
    for (int s = c.length.seconds; s >= 0; --s)
        expectedDigits.push_back(s);
    EXPECT_EQ(rig.view.digits, expectedDigits);

    std::vector<int> expectedValues;
    for (int pass = 1; pass <= c.passes; ++pass)
        expectedValues.push_back(2 * pass);
    EXPECT_EQ(rig.view.values, expectedValues);

    // Each pass counts 21 ms, so the display drops at the pass whose counted
    // time before it reaches the next full second.
    ASSERT_EQ(rig.view.secondsAtPass.size(), size_t(c.passes));
    for (int pass = 1; pass <= c.passes; ++pass)
        EXPECT_EQ(rig.view.secondsAtPass[size_t(pass - 1)], c.length.seconds - 21 * (pass - 1) / 1000)
            << "pass " << pass;
    EXPECT_EQ(
        std::count(rig.view.secondsAtPass.begin(), rig.view.secondsAtPass.end(), 0), c.passesShowingZero);

    EXPECT_EQ(rig.pacer.pauses(), std::vector<int>(size_t(c.passes), 20));
    // One pump after each pause and one after each drop of the display.
    EXPECT_EQ(rig.pacer.pumps(), c.passes + c.length.seconds);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CountdownLengthTest,
    testing::Values(LengthCase { "timer", WarningCountdown::timerLength, 721, 6 },
        LengthCase { "hotkey", WarningCountdown::hotkeyLength, 243, 4 }),
    [](const testing::TestParamInfo<LengthCase>& row) { return std::string(row.param.name); });

TEST(CountdownCancelTest, CancelInTheFirstProgressPumpEndsBeforeAnyPause)
{
    CountdownRig rig;
    rig.view.onValue = [&](int) { rig.cancelled = true; };
    EXPECT_FALSE(rig.countdown.run(WarningCountdown::hotkeyLength));
    EXPECT_EQ(rig.view.values, std::vector<int> { 2 });
    EXPECT_TRUE(rig.pacer.pauses().empty());
    EXPECT_EQ(rig.view.digits, std::vector<int> { 5 });
}

TEST(CountdownCancelTest, CancelDuringAPauseEndsAfterItsPumpWithoutTouchingTheView)
{
    CountdownRig rig;
    rig.pacer.setOnPause([&] {
        if (rig.pacer.pauses().size() == 300)
            rig.cancelled = true;
    });
    EXPECT_FALSE(rig.countdown.run(WarningCountdown::timerLength));
    EXPECT_EQ(rig.pacer.pauses().size(), size_t(300));
    EXPECT_EQ(rig.view.values.size(), size_t(300));
    EXPECT_EQ(rig.view.values.back(), 600);
    EXPECT_EQ(rig.view.digits.back(), 15 - 21 * 299 / 1000);
}

TEST(CountdownCancelTest, CancelWhileNewDigitsServeEventsSetsNoFurtherValue)
{
    CountdownRig rig;
    rig.view.onDigits = [&](int seconds) {
        if (seconds == 9)
            rig.cancelled = true;
    };
    EXPECT_FALSE(rig.countdown.run(WarningCountdown::timerLength));
    EXPECT_EQ(rig.view.digits.back(), 9);
    // The pass that showed 9 set no value: the last value is the one of the
    // pass before it, which still showed 10.
    EXPECT_EQ(rig.view.secondsAtPass.back(), 10);
    EXPECT_EQ(rig.pacer.pauses().size(), rig.view.values.size());
}

} // namespace
