/*
 * Holds the fixed table of volume-bar colours. colourNames builds the list of names once, in table
 * order. ColorFromName finds a name by exact match and packs its red, green and blue into the
 * three low bytes.
 */
#include "volume/ColourNames.h"

#include <algorithm>
#include <array>

namespace {

struct NamedColour
{
    std::string_view name;
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
};

// The settings store a position in this order, so moving entries changes what saved choices mean.
constexpr std::array<NamedColour, 12> Colours { {
    { "Yellow", 255, 255, 0 },
    { "Blue", 0, 0, 255 },
    { "Red", 255, 0, 0 },
    { "Green", 0, 255, 0 },
    { "White", 255, 255, 255 },
    { "Dark Blue", 0, 0, 128 },
    { "Dark Grey", 72, 72, 72 },
    { "Dark Green", 0, 128, 0 },
    { "Dark Yellow", 128, 128, 0 },
    { "Dark Red", 128, 0, 0 },
    { "Black", 0, 0, 0 },
    { "Grey", 128, 128, 128 },
} };

} // namespace

const std::vector<std::string_view>& colourNames()
{
    // Built on the first call and kept for the program's life; the views point into the table's
    // literals.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const NamedColour& colour : Colours)
            list.push_back(colour.name);
        return list;
    }();
    return names;
}

std::uint32_t ColorFromName(std::string_view name)
{
    const auto found = std::find_if(
        Colours.begin(), Colours.end(), [name](const NamedColour& c) { return c.name == name; });
    if (found == Colours.end())
        return 0;
    // Example: "Dark Yellow" (128, 128, 0) packs to 0x008080.
    return found->red | (found->green << 8) | (found->blue << 16);
}
