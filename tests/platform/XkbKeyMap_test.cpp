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
        EXPECT_EQ((*map)[size_t(key.code + 8)], key.virtualKey)
            << GetParam().layout << " evdev code " << key.code;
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
    // The keys that characters other than letters, digits and the space
    // stand for, by their virtual-key codes.
    { KEY_ESC, 0x1B },
    { KEY_F1, 0x70 },
    { KEY_F12, 0x7B },
    { KEY_INSERT, 0x2D },
    { KEY_DELETE, 0x2E },
    { KEY_HOME, 0x24 },
    { KEY_END, 0x23 },
    { KEY_PAGEUP, 0x21 },
    { KEY_PAGEDOWN, 0x22 },
    { KEY_LEFT, 0x25 },
    { KEY_UP, 0x26 },
    { KEY_RIGHT, 0x27 },
    { KEY_DOWN, 0x28 },
    { KEY_SYSRQ, 0x2C },
    { KEY_COMPOSE, 0x5D },
    // The keypad gives its digits, as with Num Lock on.
    { KEY_KP0, 0x60 },
    { KEY_KP9, 0x69 },
    { KEY_KPMINUS, 0x6D },
    { KEY_VOLUMEUP, 0xAF },
};

std::vector<KeyOfLayout> with(std::vector<KeyOfLayout> keys)
{
    keys.insert(keys.end(), modifiers.begin(), modifiers.end());
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Layouts, XkbKeyMapTest,
    testing::Values(LayoutCase { "us",
                        with({ { KEY_A, 'A' }, { KEY_Q, 'Q' }, { KEY_Y, 'Y' }, { KEY_Z, 'Z' }, { KEY_M, 'M' },
                            { KEY_1, '1' }, { KEY_2, '2' }, { KEY_0, '0' },
                            { KEY_RIGHTALT, VirtualKey::Menu }, { KEY_MINUS, 0xBD }, { KEY_SEMICOLON, 0xBA },
                            { KEY_EQUAL, 0xBB }, { KEY_COMMA, 0xBC }, { KEY_DOT, 0xBE }, { KEY_SLASH, 0xBF },
                            { KEY_GRAVE, 0xC0 }, { KEY_LEFTBRACE, 0xDB }, { KEY_BACKSLASH, 0xDC },
                            { KEY_RIGHTBRACE, 0xDD }, { KEY_APOSTROPHE, 0xDE }, { KEY_KPDOT, 0x6E } }) },
        // Z and Y change places; the right Alt is AltGr, no Alt at all; the
        // keypad's decimal key writes a comma, the separator.
        LayoutCase { "de",
            with({ { KEY_A, 'A' }, { KEY_Y, 'Z' }, { KEY_Z, 'Y' }, { KEY_1, '1' }, { KEY_2, '2' },
                { KEY_0, '0' }, { KEY_RIGHTALT, 0 }, { KEY_SEMICOLON, 0 }, { KEY_KPDOT, 0x6C } }) },
        // AZERTY: the digits sit on the shifted level and still name the keys;
        // the comma sits where QWERTY has the M.
        LayoutCase { "fr",
            with({ { KEY_Q, 'A' }, { KEY_A, 'Q' }, { KEY_W, 'Z' }, { KEY_Z, 'W' }, { KEY_SEMICOLON, 'M' },
                { KEY_M, 0xBC }, { KEY_KPDOT, 0x6E }, { KEY_1, '1' }, { KEY_2, '2' }, { KEY_6, '6' },
                { KEY_9, '9' }, { KEY_0, '0' }, { KEY_RIGHTALT, 0 } }) }),
    [](const testing::TestParamInfo<LayoutCase>& row) { return std::string(row.param.layout); });

} // namespace
