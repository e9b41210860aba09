#include "core/SettingsPhase.h"

#include "settings/DefaultSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLoader.h"

std::string SettingsPhase::settingsPath() const
{
    return m_file.path();
}

void SettingsPhase::WriteDefaultSettings()
{
    // Silent: a file that cannot be made gets the start-up's own message.
    WriteDefaultValues(m_file, m_autostart);
}

void SettingsPhase::LoadSettings(SettingsPages& pages)
{
    ::LoadSettings(m_file, pages, m_hotkeys, m_cdDrive, m_autostart);
}
