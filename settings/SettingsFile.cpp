/*
 * Maps section-and-key reads and writes onto the INI store for Tallowick.ini in the configuration
 * directory. Every call rebuilds the path, and ini() opens a fresh ClassIni on it each time.
 * Numeric keys become their decimal text, so key 3 is "3". All writes go through WriteSettings,
 * which hands the whole batch to one SetTexts call and shows the save error message at most once.
 */
#include "settings/SettingsFile.h"

#include "platform/ConfigDirectory.h"
#include "platform/MessageBox.h"
#include "settings/ClassIni.h"
#include "settings/IniStore.h"

namespace {

constexpr const char* SaveErrorText = "Error saving App Detail.";

} // namespace

std::string SettingsFile::path() const
{
    return m_directory.WindowsDirectory() + "/Tallowick.ini";
}

ClassIni SettingsFile::ini() const
{
    // Create runs on the file's path before the object is handed out, so callers get a ClassIni
    // already bound to the file.
    ClassIni file(m_store);
    file.Create(path());
    return file;
}

std::string SettingsFile::ReadSetting(std::string_view section, int16_t key) const
{
    return ini().Text(std::string(section), std::to_string(key));
}

std::string SettingsFile::ReadWholeSetting(std::string_view section, int16_t key) const
{
    // Goes to the store's document directly with std::string::npos as the length, instead of
    // through ClassIni::Text.
    return m_store.document(path())->profileString(section, std::to_string(key), std::string::npos);
}

bool SettingsFile::WriteSetting(std::string_view section, int16_t key, const std::string& text)
{
    // One value goes through the batch path, so its failure shows the same message.
    return WriteSettings({ { section, key, text } });
}

bool SettingsFile::WriteSettings(const std::vector<SettingWrite>& writes)
{
    std::vector<IniWrite> iniWrites;
    iniWrites.reserve(writes.size());
    for (const SettingWrite& write : writes)
        iniWrites.push_back({ std::string(write.section), std::to_string(write.key), write.text });
    // The message box shows only when the batch failed, once for the whole batch.
    if (ini().SetTexts(iniWrites))
        return true;
    m_messageBox.show(SaveErrorText, MessageBox::Icon::None);
    return false;
}

bool SettingsFile::CheckReadable() const
{
    const std::string file = path();
    const std::string error = m_store.readError(file);
    // The store reports no error text for a readable or missing file.
    if (error.empty())
        return true;
    m_messageBox.show("Tallowick cannot read its settings file " + file + ": " + error
            + ".\n\nIt starts with the default settings and leaves that file as it is.",
        MessageBox::Icon::Warning);
    return false;
}

bool SettingsFile::IsMissing() const
{
    return m_store.missing(path());
}

void SettingsFile::RemoveLeftovers()
{
    m_store.removeLeftovers(path());
}
