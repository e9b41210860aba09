#include "settings/DefaultSettings.h"

#include "platform/Autostart.h"
#include "platform/MessageBox.h"
#include "settings/ClassIni.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"

bool WriteDefaultValues(const SettingsFile& file, Autostart& autostart)
{
    std::vector<IniWrite> writes;
    for (const SettingKey& entry : SettingsLayout)
        writes.push_back(
            { std::string(entry.section), std::to_string(entry.key), std::string(entry.defaultText) });
    ClassIni ini = file.ini();
    // One replacement of the file instead of a write per value: a crash or
    // a full disk leaves the old file or the complete new one. The start
    // at login follows once the values are on disk.
    if (!ini.SetTexts(writes))
        return false;
    autostart.SetRunAtStartup(true);
    return true;
}

bool WriteDefaultSettings(const SettingsFile& file, Autostart& autostart, MessageBox& messageBox)
{
    if (WriteDefaultValues(file, autostart))
        return true;
    messageBox.show("Error Loading Default Setting.", MessageBox::Icon::None);
    return false;
}
