/*
 * Tests KeyStateWords: key events are pushed with a keycode and a virtual key, wait in a queue
 * until apply(), and query(vk) then returns a word per virtual key. Reading a word can change it:
 * after one applied press, the first query gives -32767 and the next -32768. A press and its
 * release pushed before one apply are split over two applies, so a tick still sees a quick tap.
 * Unmapped keys, out-of-range codes and a release without a press leave the words unchanged.
 */
#include "platform/linux/X11RecordKeySource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int ShiftL = 50;
constexpr int ShiftR = 62;
constexpr int SuperL = 133;
constexpr int KeyQ = 24;
constexpr int Shift = 0x10;
constexpr int LWin = 0x5B;
constexpr int Q = 'Q';

// Any code other than KeyQ and SuperL maps to Shift, so ShiftL and ShiftR share one virtual key.
int virtualKeyOf(int keycode)
{
    switch (keycode) {
    case KeyQ:
        return Q;
    case SuperL:
        return LWin;
    default:
        return Shift;
    }
}

struct Step
{
    char action; // 'p' press and 'r' release queued, 'a' apply, 'q' query
    int code; // keycode for p/r, virtual key for q, whether events remain for a
    int expected = 0; // the word a query returns
};

struct WordsCase
{
    const char* name;
    std::vector<Step> steps;
};

class KeyStateWordsTest : public testing::TestWithParam<WordsCase>
{
};

TEST_P(KeyStateWordsTest, KeepsTheWordsOfKeyEvents)
{
    KeyStateWords words;
    int index = 0;
    for (const Step& step : GetParam().steps) {
        // The step's code is passed twice, as the keycode and, through virtualKeyOf, as the
        // virtual key.
        if (step.action == 'p' || step.action == 'r')
            words.push(step.action == 'p', step.code, virtualKeyOf(step.code));
        else if (step.action == 'a')
            EXPECT_EQ(words.apply(), step.code != 0) << "step " << index;
        else
            EXPECT_EQ(words.query(step.code), step.expected) << "step " << index;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(Events, KeyStateWordsTest,
    testing::Values(WordsCase { "UpKeyReadsZero", { { 'q', Q, 0 } } },
        WordsCase { "QueuedPressIsInvisibleUntilApplied",
            { { 'p', KeyQ }, { 'q', Q, 0 }, { 'a', 0 }, { 'q', Q, -32767 }, { 'q', Q, -32768 } } },
        WordsCase { "AutoRepeatIsANewPress",
            { { 'p', KeyQ }, { 'a', 0 }, { 'q', Q, -32767 }, { 'p', KeyQ }, { 'a', 0 }, { 'q', Q, -32767 },
                { 'q', Q, -32768 } } },
        WordsCase { "RepeatsBetweenTicksMerge",
            { { 'p', KeyQ }, { 'p', KeyQ }, { 'p', KeyQ }, { 'a', 0 }, { 'q', Q, -32767 },
                { 'q', Q, -32768 } } },
        WordsCase { "QuickTapIsSplitOverTwoTicks",
            { { 'p', SuperL }, { 'p', KeyQ }, { 'r', KeyQ }, { 'r', SuperL }, { 'a', 1 }, { 'q', Q, -32767 },
                { 'q', LWin, -32767 }, { 'a', 0 }, { 'q', Q, 0 }, { 'q', LWin, 0 } } },
        WordsCase { "UnreadTapOfAModifierStillEnds",
            { { 'p', SuperL }, { 'r', SuperL }, { 'a', 1 }, { 'a', 0 }, { 'q', LWin, 1 },
                { 'q', LWin, 0 } } },
        WordsCase { "EitherShiftKeyHoldsShift",
            { { 'p', ShiftL }, { 'p', ShiftR }, { 'a', 0 }, { 'q', Shift, -32767 }, { 'r', ShiftL },
                { 'a', 0 }, { 'q', Shift, -32768 }, { 'r', ShiftR }, { 'a', 0 }, { 'q', Shift, 0 } } },
        WordsCase { "ReleaseWithoutPressChangesNothing", { { 'r', KeyQ }, { 'a', 0 }, { 'q', Q, 0 } } }),
    [](const testing::TestParamInfo<WordsCase>& row) { return std::string(row.param.name); });

// A press with virtual key 0, or with keycode 300, queues nothing. Queries of -1 and 256 return 0
// instead of reading outside the table.
TEST(KeyStateWordsTest, IgnoresPressesOfUnmappedKeysAndOddCodes)
{
    KeyStateWords words;
    words.push(true, KeyQ, 0);
    words.push(true, 300, Q);
    EXPECT_FALSE(words.hasQueued());
    EXPECT_EQ(words.query(-1), 0);
    EXPECT_EQ(words.query(256), 0);
}

TEST(KeyStateWordsTest, HeldKeyKeepsItsVirtualKeyAcrossAMappingChange)
{
    KeyStateWords words;
    words.push(true, KeyQ, Q);
    // The repeat reports 'A', but the held key keeps Q, the virtual key of its first press.
    words.push(true, KeyQ, 'A'); // a repeat after the mapping changed
    words.apply();
    EXPECT_EQ(words.query(Q), -32767);
    EXPECT_EQ(words.query('A'), 0);
    // The release also reports 'A', yet it clears Q, because the virtual key is kept per keycode.
    words.push(false, KeyQ, 'A');
    words.apply();
    EXPECT_EQ(words.query(Q), 0);
}

} // namespace
