#pragma once

class Autostart;
class CDDriveFinder;
class HotkeyTable;
class SettingsFile;
struct SettingsPages;

// Fills every page model from the settings file, registers every hotkey
// in hotkey-index order (Win + Q, Shutdown 0-3, CD 0-2, VolumeControl 0-1,
// then the applications, up to the first App value without a title and a
// path; an entry with a path but no title gets ListTitleFromPath's), brings the start at login in line with
// the Startup page, and switches the watcher on last. A fixed key that is missing or not of its form takes
// its default; missing texts load empty. A file that exists but cannot be read is reported (SettingsFile::
// CheckReadable) and the defaults are loaded in its place, without
// applications and without touching the start at login.
void LoadSettings(const SettingsFile& file, const SettingsPages& pages, HotkeyTable& hotkeys,
    const CDDriveFinder& cdDrive, Autostart& autostart);
