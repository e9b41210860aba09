/*
 * Carries out the start-up's settings steps on the real settings file. It holds only references to
 * the file, hotkey table, CD drive finder, autostart and single-instance claim and owns none of
 * them, so each must outlive it. The load reads the claim to decide whether a save's leftover
 * files may be removed.
 */
#pragma once

#include "core/StartupSettings.h"

class Autostart;
class CDDriveFinder;
class HotkeyTable;
class SettingsFile;
class SingleInstance;

// The start-up's settings phase over the real settings file.
class SettingsPhase final : public StartupSettings
{
public:
    SettingsPhase(SettingsFile& file, HotkeyTable& hotkeys, const CDDriveFinder& cdDrive,
        Autostart& autostart, const SingleInstance& instance)
        : m_file(file)
        , m_hotkeys(hotkeys)
        , m_cdDrive(cdDrive)
        , m_autostart(autostart)
        , m_instance(instance)
    {
    }

    std::string settingsPath() const override;
    bool settingsFileMissing() const override;
    void WriteDefaultSettings() override;
    void LoadSettings(const SettingsPages& pages) override;

private:
    SettingsFile& m_file;
    HotkeyTable& m_hotkeys;
    const CDDriveFinder& m_cdDrive;
    Autostart& m_autostart;
    const SingleInstance& m_instance;
};
