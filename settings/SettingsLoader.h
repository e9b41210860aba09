#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

class Autostart;
class CDDriveFinder;
class HotkeyTable;
class SettingsFile;
struct SettingsPages;

// Takes an App value apart: each comma stores the text since the previous
// comma into the next field. Text after the last comma is dropped, fields
// that no comma reaches keep what they held, and commas beyond the last
// field are ignored.
void SplitCommaList(std::string_view text, std::span<std::string> fields);

// An App value as its title, path and hotkey text. The value is the three
// joined by commas, each followed by one, and nothing quotes a comma inside a
// field. A value of three commas splits as SplitCommaList does. One with
// more is taken apart by what the program writes: the title is
// ProgramTitleFromPath of the path, and a hotkey text holds a comma only as
// its last character. An empty title, which earlier versions wrote for
// some names, is followed by the path up to the comma before the hotkey text.
// When no split fits those, SplitCommaList decides.
std::array<std::string, 3> SplitAppValue(std::string_view value);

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
