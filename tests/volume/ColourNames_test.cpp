/*
 * Checks ColorFromName against a table of the twelve colour names, and checks the order
 * colourNames() returns them in. Each listed name gives one packed value. Another case, a stray
 * space, the empty string and an unlisted name all expect 0, the same value as Black.
 */
#include "volume/ColourNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase
{
    std::string name;
    std::uint32_t value;
};

class ColorFromName : public testing::TestWithParam<NameCase>
{
};

TEST_P(ColorFromName, GivesTheTableValue)
{
    // On failure the actual packed value is streamed in hex, so it can be read against the table
    // byte by byte.
    EXPECT_EQ(::ColorFromName(GetParam().name), GetParam().value)
        << std::hex << ::ColorFromName(GetParam().name);
}

// Values are red in the low byte, blue in the third.
INSTANTIATE_TEST_SUITE_P(Table, ColorFromName,
    testing::Values(NameCase { "Yellow", 0x00FFFF }, NameCase { "Blue", 0xFF0000 },
        NameCase { "Red", 0x0000FF }, NameCase { "Green", 0x00FF00 }, NameCase { "White", 0xFFFFFF },
        NameCase { "Dark Blue", 0x800000 }, NameCase { "Dark Grey", 0x484848 },
        NameCase { "Dark Green", 0x008000 }, NameCase { "Dark Yellow", 0x008080 },
        NameCase { "Dark Red", 0x000080 }, NameCase { "Black", 0 }, NameCase { "Grey", 0x808080 },
        NameCase { "green", 0 }, NameCase { "GREY", 0 }, NameCase { "Dark grey", 0 }, NameCase { " Red", 0 },
        NameCase { "Red ", 0 }, NameCase { "", 0 }, NameCase { "Purple", 0 }));

TEST(ColourNames, TwelveNamesInListOrder)
{
    const std::vector<std::string_view> expected { "Yellow", "Blue", "Red", "Green", "White", "Dark Blue",
        "Dark Grey", "Dark Green", "Dark Yellow", "Dark Red", "Black", "Grey" };
    EXPECT_EQ(colourNames(), expected);
}

} // namespace
