#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ClassIni;
class ConfigDirectory;
class IniStore;
class MessageBox;

// One value of the settings file, addressed by section and numeric key.
struct SettingWrite
{
    std::string_view section;
    int16_t key;
    std::string text;
};

// The settings file Tallowick.ini in the settings directory. Holds no file
// state: every call builds the path anew and goes to the file.
class SettingsFile
{
public:
    SettingsFile(const ConfigDirectory& directory, IniStore& store, MessageBox& messageBox)
        : m_directory(directory)
        , m_store(store)
        , m_messageBox(messageBox)
    {
    }

    std::string path() const;

    // A ClassIni on the settings file, for writers that need it directly.
    ClassIni ini() const;

    // The value's text; empty when the file, section or key is missing.
    std::string ReadSetting(std::string_view section, int16_t key) const;

    // The same without the 254-byte limit of the profile functions: an App
    // value holds a whole path, which may well be longer.
    std::string ReadWholeSetting(std::string_view section, int16_t key) const;

    // Writes one value. When the file cannot be written it shows
    // "Error saving App Detail." and returns false.
    bool WriteSetting(std::string_view section, int16_t key, const std::string& text);

    // Writes several values in one replacement of the file, in order, so
    // that either all of them or none reach the disk; on failure the same
    // message once and false.
    bool WriteSettings(const std::vector<SettingWrite>& writes);

    // True when the file can be read or is missing. When it exists but
    // cannot be read (no permission, not a regular file, a place another
    // user controls), shows a message that names the file and the reason
    // and returns false; the writes leave such a file alone.
    bool CheckReadable() const;

    // True when nothing is at the file's place: a first run. Something that
    // cannot be used there (a folder, a link into a missing folder, a file
    // too large) is not missing; CheckReadable reports it.
    bool IsMissing() const;

    // Removes what saves that were killed before their end left beside the
    // file. For the start, while no other copy writes the file.
    void RemoveLeftovers();

private:
    const ConfigDirectory& m_directory;
    IniStore& m_store;
    MessageBox& m_messageBox;
};
