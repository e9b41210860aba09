#include "platform/linux/X11RecordKeySource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int ShiftL = 50;
constexpr int ShiftR = 62;
constexpr int KeyQ = 24;
constexpr int Shift = 0x10;
constexpr int Q = 'Q';

struct Step
{
    char action; // 'p' press, 'r' release, 'q' query
    int code; // keycode for p/r, virtual key for q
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
        if (step.action == 'p')
            words.press(step.code, step.code == KeyQ ? Q : Shift);
        else if (step.action == 'r')
            words.release(step.code);
        else
            EXPECT_EQ(words.query(step.code), step.expected) << "step " << index;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(Events, KeyStateWordsTest,
    testing::Values(WordsCase { "UpKeyReadsZero", { { 'q', Q, 0 } } },
        WordsCase { "PressReadsNewlyThenHeld", { { 'p', KeyQ }, { 'q', Q, -32767 }, { 'q', Q, -32768 } } },
        WordsCase { "AutoRepeatIsANewPress",
            { { 'p', KeyQ }, { 'q', Q, -32767 }, { 'p', KeyQ }, { 'q', Q, -32767 }, { 'q', Q, -32768 } } },
        WordsCase { "PressAndReleaseBetweenQueriesReadsOne",
            { { 'p', KeyQ }, { 'r', KeyQ }, { 'q', Q, 1 }, { 'q', Q, 0 } } },
        WordsCase { "EitherShiftKeyHoldsShift",
            { { 'p', ShiftL }, { 'p', ShiftR }, { 'r', ShiftL }, { 'q', Shift, -32767 }, { 'r', ShiftR },
                { 'q', Shift, 0 } } },
        WordsCase { "ReleaseWithoutPressChangesNothing", { { 'r', KeyQ }, { 'q', Q, 0 } } }),
    [](const testing::TestParamInfo<WordsCase>& row) { return std::string(row.param.name); });

TEST(KeyStateWordsTest, UnmappedKeysAndOddCodesChangeNothing)
{
    KeyStateWords words;
    EXPECT_FALSE(words.press(KeyQ, 0));
    EXPECT_FALSE(words.release(KeyQ));
    EXPECT_FALSE(words.press(300, Q));
    EXPECT_EQ(words.query(-1), 0);
    EXPECT_EQ(words.query(256), 0);
    EXPECT_TRUE(words.press(KeyQ, Q));
    EXPECT_TRUE(words.release(KeyQ));
}

TEST(KeyStateWordsTest, HeldKeyKeepsItsVirtualKeyAcrossAMappingChange)
{
    KeyStateWords words;
    words.press(KeyQ, Q);
    words.press(KeyQ, 'A'); // repeat after the mapping changed
    EXPECT_EQ(words.query(Q), -32767);
    EXPECT_EQ(words.query('A'), 0);
    words.release(KeyQ);
    EXPECT_EQ(words.query(Q), 0);
}

} // namespace
