#include "platform/CharacterKey.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CharacterCase
{
    const char* character;
    int virtualKey;
};

class CharacterKeyTest : public testing::TestWithParam<CharacterCase>
{
};

TEST_P(CharacterKeyTest, IsTheUpperCaseCharactersCodeInTheWesternPage)
{
    EXPECT_EQ(virtualKeyOfCharacter(GetParam().character), GetParam().virtualKey)
        << "character \"" << GetParam().character << "\"";
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterKeyTest,
    testing::Values(
        // Letters, digits and the space are their own keys.
        CharacterCase { "A", 'A' }, CharacterCase { "Z", 'Z' }, CharacterCase { "0", '0' },
        CharacterCase { "9", '9' }, CharacterCase { " ", 0x20 },
        // Any other character is the key of its code.
        CharacterCase { "-", 0x2D }, // Insert
        CharacterCase { ".", 0x2E }, // Delete
        CharacterCase { "!", 0x21 }, // Page Up
        CharacterCase { "+", 0x2B }, // Execute, not the plus key
        CharacterCase { "`", 0x60 }, // keypad 0
        CharacterCase { "{", 0x7B }, // F12
        CharacterCase { "[", 0x5B }, // the left Windows key
        CharacterCase { ":", 0x3A }, // a code no key has
        // Lower case is upper-cased first, in the page's own letters too.
        CharacterCase { "a", 'A' }, CharacterCase { "\u00fc", 0xDC }, CharacterCase { "\u00dc", 0xDC },
        CharacterCase { "\u00e0", 0xC0 }, CharacterCase { "\u00f7", 0xF7 }, CharacterCase { "\u00df", 0xDF },
        CharacterCase { "\u00ff", 0x9F }, CharacterCase { "\u0161", 0x8A },
        // The page's characters beyond Latin-1.
        CharacterCase { "\u20ac", 0x80 }, CharacterCase { "\u2020", 0x86 }, // F23
        // Only the first character counts.
        CharacterCase { "\u00fcX", 0xDC },
        // A byte that starts no UTF-8 character is a code of the page.
        CharacterCase { "\xfc", 0xDC }, CharacterCase { "\xc3", 0xC3 },
        CharacterCase { "\xe0\x80\x80", 0xC0 },
        // No key: nothing, a character the page does not have.
        CharacterCase { "", -1 }, CharacterCase { "\u4e2d", -1 }, CharacterCase { "\U0001F600", -1 },
        CharacterCase { "\u0080", -1 }));

} // namespace
