/*
 * Finds a fixed key's entry by a linear search of SettingsLayout. Section and key must both match,
 * and any other pair, App keys included, throws std::out_of_range.
 */
#include "settings/SettingsLayout.h"

#include <algorithm>
#include <stdexcept>

const SettingKey& LayoutKey(std::string_view section, int16_t key)
{
    const auto* entry = std::find_if(SettingsLayout.begin(), SettingsLayout.end(),
        [&](const SettingKey& candidate) { return candidate.section == section && candidate.key == key; });
    if (entry == SettingsLayout.end())
        throw std::out_of_range("not a fixed settings key");
    return *entry;
}
