#include "settings/SettingsLoader.h"

#include "hotkeys/HotkeySlots.h"
#include "hotkeys/HotkeyTable.h"
#include "hotkeys/HotkeyText.h"
#include "platform/Autostart.h"
#include "platform/CDDriveFinder.h"
#include "settings/AppValue.h"
#include "settings/SettingValue.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsPages.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

Q_LOGGING_CATEGORY(lcSettingsLoader, "tallowick.settings", QtWarningMsg)

namespace {

// Reads the fixed keys of the layout, falling back to a key's default
// when its text is missing or not of its form. Without a readable file
// every fixed key reads as its default and there are no applications.
class LayoutReader
{
public:
    LayoutReader(const SettingsFile& file, bool fileReadable)
        : m_file(file)
        , m_fileReadable(fileReadable)
    {
    }

    std::string text(std::string_view section, int16_t key) const
    {
        if (m_fileReadable)
            return m_file.ReadSetting(section, key);
        return section == Section::App ? std::string() : std::string(LayoutKey(section, key).defaultText);
    }
    // App values, read beyond the 254-byte limit.
    std::string wholeText(std::string_view section, int16_t key) const
    {
        return m_fileReadable ? m_file.ReadWholeSetting(section, key) : std::string();
    }

    int value(std::string_view section, int16_t key) const
    {
        const SettingKey& layout = LayoutKey(section, key);
        const std::string stored = text(section, key);
        if (const std::optional<int> parsed = ParseSetting(layout.form, stored))
            return *parsed;
        qCDebug(lcSettingsLoader) << "default for" << QLatin1String(section.data(), qsizetype(section.size()))
                                  << key << "instead of" << stored.c_str();
        return ParseSetting(layout.form, layout.defaultText).value_or(0);
    }

private:
    const SettingsFile& m_file;
    bool m_fileReadable;
};

void LoadApplications(const LayoutReader& reader, AppListModel& apps, HotkeyTable& hotkeys)
{
    // Every field is cleared for each value, so a short value never takes
    // fields of the application before it. The values are read whole: a
    // path cut at 254 bytes would be lost for good at the next save.
    for (int n = 0; n <= std::numeric_limits<int16_t>::max(); ++n) {
        const std::optional<AppRow> row
            = LoadedAppRow(reader.wholeText(Section::App, static_cast<int16_t>(n)));
        if (!row)
            return;
        apps.addApp(row->title, row->path, row->key);
        RegisterHotkeyText(hotkeys, row->key);
    }
}

std::string Characters(const std::string& text, size_t first, size_t count)
{
    return first < text.size() ? text.substr(first, count) : std::string();
}

} // namespace

void LoadSettings(const SettingsFile& file, const SettingsPages& pages, HotkeyTable& hotkeys,
    const CDDriveFinder& cdDrive, Autostart& autostart)
{
    const bool readable = file.CheckReadable();
    const LayoutReader reader(file, readable);

    pages.startup.setChkStartupAuto(reader.value(Section::Startup, 0));
    pages.startup.selectOptStartup(reader.value(Section::Startup, 1) ? 0 : 1);
    // Registered in the order of the hotkey slots.
    hotkeys.AddKeys(false, false, false, true, "Q");
    // Defaults standing in for an unreadable file say nothing about the
    // user's choice, so the start at login stays as it is.
    if (readable)
        autostart.SetRunAtStartup(pages.startup.chkStartupAuto() == 1);

    for (int16_t i = 0; i < HotkeySlot::PowerCount; ++i) {
        const std::string hotkey = reader.text(Section::Shutdown, i);
        pages.shutdown.setTxtShutdown(i, hotkey);
        RegisterHotkeyText(hotkeys, hotkey);
    }
    pages.shutdown.setChkShutdownWarn(reader.value(Section::Shutdown, 4));

    const std::optional<CDDrive> drive = cdDrive.FindCDDrive();
    pages.cd.showCDDrive(drive ? drive->device : std::string());
    for (int16_t i = 0; i < HotkeySlot::CdCount; ++i) {
        pages.cd.setTxtCDDrive(i, reader.text(Section::CD, i));
        RegisterHotkeyText(hotkeys, pages.cd.txtCDDrive(i));
    }
    pages.cd.setChkAutoPlay(reader.value(Section::CD, 3));

    for (int16_t i = 0; i <= 2; ++i) {
        pages.volume.setTxtVolume(i, reader.text(Section::VolumeControl, i));
        if (i < HotkeySlot::VolumeCount)
            RegisterHotkeyText(hotkeys, pages.volume.txtVolume(i));
    }
    pages.volume.setComboColors(0, reader.value(Section::VolumeControl, 3));
    pages.volume.setComboColors(1, reader.value(Section::VolumeControl, 4));

    LoadApplications(reader, pages.apps, hotkeys);

    const std::string time = reader.text(Section::Timer, 0);
    for (int i = 0; i <= 2; ++i)
        pages.timer.setTxtTimer(i, Characters(time, 2 * size_t(i), 2));
    pages.timer.selectOptTimer(reader.value(Section::Timer, 1));
    pages.timer.setTxtTimerAppPath(reader.text(Section::Timer, 2));

    // The player path comes before the player choice: choosing "Other"
    // draws the icon of the path already in the box.
    pages.cd.setTxtPlayer(reader.text(Section::Misc, 1));
    pages.cd.selectOptPlayVcd(reader.value(Section::Misc, 0) ? 0 : 1);

    hotkeys.setEnable(true);
}
