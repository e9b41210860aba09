#include "settings/HotkeyUses.h"

#include "hotkeys/HotkeySlots.h"
#include "power/PowerAction.h"
#include "settings/SettingsPages.h"

std::vector<HotkeyUse> HotkeyUses(const SettingsPages& pages)
{
    std::vector<HotkeyUse> uses { { "hide/unhide Tallowick", "Win + Q" } };
    for (PowerAction action : AllPowerActions)
        uses.push_back({ std::string(PowerActionName(action)), pages.shutdown.txtShutdown(int(action)) });
    const char* const cd[] = { "Eject CD Tray", "Close CD Tray", "Play Video CD" };
    for (int i = 0; i < HotkeySlot::CdCount; ++i)
        uses.push_back({ cd[i], pages.cd.txtCDDrive(i) });
    const char* const volume[] = { "Increase volume", "Decrease volume" };
    for (int i = 0; i < HotkeySlot::VolumeCount; ++i)
        uses.push_back({ volume[i], pages.volume.txtVolume(i) });
    // An application without a hotkey text has no hotkey to name.
    for (int n = 0; n < pages.apps.appCount(); ++n) {
        if (std::string key = pages.apps.appKey(n); !key.empty())
            uses.push_back({ pages.apps.appTitle(n), std::move(key) });
    }
    return uses;
}

void TellHotkeyConflicts(const HotkeyConflicts& conflicts, StatusLine& status)
{
    const std::string notice = conflicts.firstNotice();
    if (!notice.empty())
        status.setStatus(notice);
}
