#include "settings/HotkeyUses.h"

#include "settings/SettingsPages.h"

std::vector<HotkeyUse> HotkeyUses(const SettingsPages& pages)
{
    std::vector<HotkeyUse> uses { { "hide/unhide Tallowick", "Win + Q" } };
    const char* const power[] = { "Shutdown", "Reboot", "Logoff", "Standby" };
    for (int i = 0; i < 4; ++i)
        uses.push_back({ power[i], pages.txtShutdown(i) });
    const char* const cd[] = { "Eject CD Tray", "Close CD Tray", "Play Video CD" };
    for (int i = 0; i < 3; ++i)
        uses.push_back({ cd[i], pages.txtCDDrive(i) });
    const char* const volume[] = { "Increase volume", "Decrease volume" };
    for (int i = 0; i < 2; ++i)
        uses.push_back({ volume[i], pages.txtVolume(i) });
    for (int n = 0; n < pages.appCount(); ++n)
        uses.push_back({ pages.appTitle(n), pages.appKey(n) });
    return uses;
}

void TellHotkeyConflicts(const HotkeyConflicts& conflicts, SettingsPages& pages)
{
    const std::string notice = conflicts.firstNotice();
    if (!notice.empty())
        pages.setStatus(notice);
}
