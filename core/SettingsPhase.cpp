#include "core/SettingsPhase.h"

#include "platform/SingleInstance.h"
#include "settings/DefaultSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLoader.h"

std::string SettingsPhase::settingsPath() const
{
    return m_file.path();
}

bool SettingsPhase::settingsFileMissing() const
{
    return m_file.IsMissing();
}

void SettingsPhase::WriteDefaultSettings()
{
    // Silent: a file that cannot be made gets the start-up's own message.
    WriteDefaultValues(m_file, m_autostart);
}

void SettingsPhase::LoadSettings(const SettingsPages& pages)
{
    // Only this copy writes the file now (the single-instance claim came
    // first), so any temporary file of a save is a killed save's. Without
    // the claim it may be the half-written save of a copy still running.
    if (m_instance.held())
        m_file.RemoveLeftovers();
    ::LoadSettings(m_file, pages, m_hotkeys, m_cdDrive, m_autostart);
}
