#include "platform/KeyStateSource.h"
#include "platform/linux/XkbKeyMap.h"

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <string>
#include <vector>

namespace {

struct KeyOfLayout
{
    int code; // evdev
    int virtualKey;
};

struct LayoutCase
{
    const char* layout;
    std::vector<KeyOfLayout> keys;
};

class XkbKeyMapTest : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(XkbKeyMapTest, NamesKeysByTheirUnshiftedSymbolAndDigitsAlways)
{
    const auto map = keyMapForLayout(GetParam().layout);
    ASSERT_TRUE(map.has_value()) << "xkbcommon does not know the layout (xkb-data missing?)";
    for (const KeyOfLayout& key : GetParam().keys)
        EXPECT_EQ((*map)[size_t(key.code + 8)], key.virtualKey) << GetParam().layout << " evdev code " << key.code;
}

const std::vector<KeyOfLayout> modifiers {
    { KEY_LEFTSHIFT, VirtualKey::Shift },
    { KEY_RIGHTSHIFT, VirtualKey::Shift },
    { KEY_LEFTCTRL, VirtualKey::Control },
    { KEY_RIGHTCTRL, VirtualKey::Control },
    { KEY_LEFTALT, VirtualKey::Menu },
    { KEY_LEFTMETA, VirtualKey::LeftWin },
    { KEY_RIGHTMETA, VirtualKey::RightWin },
    { KEY_SPACE, 0x20 },
    { KEY_ESC, 0 },
    { KEY_F1, 0 },
};

std::vector<KeyOfLayout> with(std::vector<KeyOfLayout> keys)
{
    keys.insert(keys.end(), modifiers.begin(), modifiers.end());
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Layouts, XkbKeyMapTest,
    testing::Values(
        LayoutCase { "us",
            with({ { KEY_A, 'A' }, { KEY_Q, 'Q' }, { KEY_Y, 'Y' }, { KEY_Z, 'Z' }, { KEY_M, 'M' }, { KEY_1, '1' },
                { KEY_2, '2' }, { KEY_0, '0' }, { KEY_RIGHTALT, VirtualKey::Menu }, { KEY_MINUS, 0 },
                { KEY_SEMICOLON, 0 } }) },
        // Z and Y change places; the right Alt is AltGr, no Alt at all.
        LayoutCase { "de",
            with({ { KEY_A, 'A' }, { KEY_Y, 'Z' }, { KEY_Z, 'Y' }, { KEY_1, '1' }, { KEY_2, '2' }, { KEY_0, '0' },
                { KEY_RIGHTALT, 0 }, { KEY_SEMICOLON, 0 } }) },
        // AZERTY: the digits sit on the shifted level and still name the keys.
        LayoutCase { "fr",
            with({ { KEY_Q, 'A' }, { KEY_A, 'Q' }, { KEY_W, 'Z' }, { KEY_Z, 'W' }, { KEY_SEMICOLON, 'M' },
                { KEY_M, 0 }, { KEY_1, '1' }, { KEY_2, '2' }, { KEY_9, '9' }, { KEY_0, '0' },
                { KEY_RIGHTALT, 0 } }) }),
    [](const testing::TestParamInfo<LayoutCase>& row) { return std::string(row.param.layout); });

} // namespace
