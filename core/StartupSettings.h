#pragma once

#include <string>

struct SettingsPages;

// The settings phase of the start-up, as the main window's load runs it.
class StartupSettings
{
public:
    virtual ~StartupSettings() = default;

    // The settings file's path, built anew on every call.
    virtual std::string settingsPath() const = 0;
    // True when nothing is at the settings file's place (a first run);
    // something unusable there is reported by the load instead.
    virtual bool settingsFileMissing() const = 0;
    // Writes the default settings file.
    virtual void WriteDefaultSettings() = 0;
    // Fills the page models from the settings file, registers every hotkey
    // and switches the hotkey watcher on.
    virtual void LoadSettings(const SettingsPages& pages) = 0;
};
