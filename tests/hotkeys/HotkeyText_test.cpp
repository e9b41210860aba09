/*
 * Tests how hotkey texts are read and written. ParseHotkeyText finds the modifier words, which
 * must be spelled with exact case, and takes the text's last character, in upper case, as the key.
 * ComposeHotkeyText writes the modifiers in a fixed order and then the upper-case character. A
 * round trip checks that a composed text parses back to its choices.
 */
#include "hotkeys/HotkeyText.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase
{
    std::string text;
    bool ctrl, alt, shift, win;
    std::string character;
};

class ParseHotkeyTextTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseHotkeyTextTest, FindsModifierWordsAndLastCharacter)
{
    const ParseCase& c = GetParam();
    const ParsedHotkey parsed = ParseHotkeyText(c.text);
    EXPECT_EQ(parsed.ctrl, c.ctrl);
    EXPECT_EQ(parsed.alt, c.alt);
    EXPECT_EQ(parsed.shift, c.shift);
    EXPECT_EQ(parsed.win, c.win);
    EXPECT_EQ(parsed.character, c.character);
}

// "Win" alone and "1 + Win" both give "N": the key is simply the text's last character,
// upper-cased, wherever the words stand. Lower-case "ctrl" and "alt" are not found as modifiers,
// though "z" still becomes "Z".
INSTANTIATE_TEST_SUITE_P(Texts, ParseHotkeyTextTest,
    testing::Values(ParseCase { "Ctrl + Alt + Z", true, true, false, false, "Z" },
        ParseCase { "Win + 1", false, false, false, true, "1" },
        ParseCase { "Shift + Win + 7", false, false, true, true, "7" },
        ParseCase { "Win+1", false, false, false, true, "1" },
        ParseCase { "Win", false, false, false, true, "N" },
        ParseCase { "1 + Win", false, false, false, true, "N" },
        ParseCase { "ctrl + alt + z", false, false, false, false, "Z" },
        ParseCase { "Ctrl + Alt + ", true, true, false, false, " " },
        ParseCase { "", false, false, false, false, "" },
        // The last character is a whole UTF-8 character; a stray byte (a
        // file written in an 8-bit code page) stands alone.
        ParseCase { "Ctrl + \u00fc", true, false, false, false, "\u00fc" },
        ParseCase { "Alt + \u20ac", false, true, false, false, "\u20ac" },
        ParseCase { "Ctrl + \xfc", true, false, false, false, "\xfc" },
        ParseCase { "Ctrl + \xc3\xbc\xbc", true, false, false, false, "\xbc" }));

} // namespace

namespace {

struct ComposeCase
{
    bool ctrl, alt, shift, win;
    std::string character;
    std::string text;
};

class ComposeHotkeyTextTest : public testing::TestWithParam<ComposeCase>
{
};

TEST_P(ComposeHotkeyTextTest, ModifiersInFixedOrderThenUpperCaseCharacter)
{
    const ComposeCase& c = GetParam();
    EXPECT_EQ(ComposeHotkeyText(c.ctrl, c.alt, c.shift, c.win, c.character), c.text);
}

// An empty character with a modifier leaves the trailing "Ctrl + "; no modifier and no character
// gives an empty text.
INSTANTIATE_TEST_SUITE_P(Choices, ComposeHotkeyTextTest,
    testing::Values(ComposeCase { true, true, false, false, "z", "Ctrl + Alt + Z" },
        ComposeCase { false, false, false, true, "1", "Win + 1" },
        ComposeCase { true, true, true, true, "k", "Ctrl + Alt + Shift + Win + K" },
        ComposeCase { false, false, false, false, "q", "Q" },
        ComposeCase { true, false, false, false, "", "Ctrl + " },
        ComposeCase { false, false, false, false, "", "" }));

TEST(HotkeyTextRoundTrip, ComposedTextParsesBackToItsChoices)
{
    // All modifiers except Ctrl are chosen and the character is given in lower case, so the round
    // trip checks both the modifier words and the upper-casing.
    const std::string text = ComposeHotkeyText(false, true, true, true, "x");
    const ParsedHotkey parsed = ParseHotkeyText(text);
    EXPECT_FALSE(parsed.ctrl);
    EXPECT_TRUE(parsed.alt && parsed.shift && parsed.win);
    EXPECT_EQ(parsed.character, "X");
}

} // namespace
