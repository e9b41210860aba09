#pragma once

#include <array>
#include <optional>
#include <string_view>

// The power action index (0 to 3) and its names, as the warning window and
// the timer spell them. The power hotkeys have the index plus 1.
inline constexpr std::array<std::string_view, 4> PowerActionNames { "Shutdown", "Reboot", "Logoff",
    "Standby" };

// The index of a name, matched exactly (case included); nothing for any
// other text.
inline std::optional<int> PowerActionIndex(std::string_view name)
{
    for (std::size_t i = 0; i < PowerActionNames.size(); ++i) {
        if (PowerActionNames[i] == name)
            return static_cast<int>(i);
    }
    return std::nullopt;
}
