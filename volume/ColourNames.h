#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The colour names offered for the volume bars, in the order of the Volume
// page's lists (the settings file stores the position).
const std::vector<std::string_view>& colourNames();

// The colour of a name from that list as a 32-bit RGB value, red in the low
// byte, green in the second, blue in the third. The match is exact and
// case-sensitive; any other text is black.
std::uint32_t ColorFromName(std::string_view name);
