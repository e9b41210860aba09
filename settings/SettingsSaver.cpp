#include "settings/SettingsSaver.h"

#include "platform/Autostart.h"
#include "settings/DefaultSettings.h"
#include "settings/SettingValue.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsPages.h"

#include <string>

namespace {

constexpr double MaximumVolumeStep = 20;
constexpr const char* NextStartText = "Changes will take affect the next time you start.";

std::string FlagText(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace

bool SettingsSaver::SaveSection(std::string_view section, const std::vector<std::string>& texts)
{
    std::vector<SettingWrite> writes;
    for (size_t key = 0; key < texts.size(); ++key)
        writes.push_back({ section, static_cast<int16_t>(key), texts[key] });
    return m_file.WriteSettings(writes);
}

bool SettingsSaver::SaveVolumeSettings()
{
    return SaveSection(Section::VolumeControl,
        { m_pages.txtVolume(0), m_pages.txtVolume(1), m_pages.txtVolume(2),
            std::to_string(m_pages.comboColors(0)), std::to_string(m_pages.comboColors(1)) });
}

bool SettingsSaver::SaveShutdownSettings()
{
    return SaveSection(Section::Shutdown,
        { m_pages.txtShutdown(0), m_pages.txtShutdown(1), m_pages.txtShutdown(2), m_pages.txtShutdown(3),
            std::to_string(m_pages.chkShutdownWarn()) });
}

bool SettingsSaver::SaveCDSettings()
{
    return SaveSection(Section::CD,
        { m_pages.txtCDDrive(0), m_pages.txtCDDrive(1), m_pages.txtCDDrive(2),
            std::to_string(m_pages.chkAutoPlay()) });
}

bool SettingsSaver::SaveTimerSettings()
{
    const int option = m_pages.optTimer();
    return SaveSection(Section::Timer,
        { m_pages.txtTimer(0) + m_pages.txtTimer(1) + m_pages.txtTimer(2),
            std::to_string(option < 0 ? 3 : option), m_pages.txtTimerAppPath() });
}

bool SettingsSaver::SaveStartupSettings()
{
    const int startAuto = m_pages.chkStartupAuto();
    m_autostart.SetRunAtStartup(startAuto == 1);
    return SaveSection(
        Section::Startup, { std::to_string(startAuto), FlagText(m_pages.optStartupMinimizeToTray()) });
}

bool SettingsSaver::SaveMiscSettings()
{
    return SaveSection(Section::Misc, { FlagText(m_pages.optPlayVcdSystemPlayer()), m_pages.txtPlayer() });
}

bool SettingsSaver::SaveAppSettings()
{
    // The lists are read by position; keys above the end marker are left
    // alone, the loader never reads past the marker.
    const int count = m_pages.appCount();
    std::vector<std::string> values;
    for (int n = 0; n < count; ++n)
        values.push_back(m_pages.appTitle(n) + ',' + m_pages.appPath(n) + ',' + m_pages.appKey(n) + ',');
    values.emplace_back();
    const bool saved = SaveSection(Section::App, values);
    if (count > 0)
        m_pages.selectApp(count - 1);
    return saved;
}

void SettingsSaver::cmdSaveVolumeSettingsClick()
{
    const std::optional<double> step = ParseNumber(m_pages.txtVolume(2));
    if (!step) {
        m_pages.setStatus("Please enter a vaild number to increase/decrease volume.");
        return;
    }
    if (*step <= 0 || *step > MaximumVolumeStep)
        m_pages.setTxtVolume(2, std::string(LayoutKey(Section::VolumeControl, 2).defaultText));
    if (SaveVolumeSettings())
        m_pages.setStatus("Settings are saved.");
}

void SettingsSaver::cmdShutdownClick()
{
    if (SaveShutdownSettings())
        m_pages.setStatus(NextStartText);
}

void SettingsSaver::cmdSaveCDSettingsClick()
{
    if (SaveCDSettings())
        m_pages.setStatus(NextStartText);
}

void SettingsSaver::cmdStartupSaveClick()
{
    if (SaveStartupSettings())
        m_pages.setStatus("New settings are applied, Press Win + Q to hide/unhide the tallowick");
}

void SettingsSaver::cmdSaveMiscClick()
{
    if (SaveMiscSettings())
        m_pages.setStatus("New settings are saved.");
}

void SettingsSaver::cmdLoadDefaultSettingsClick()
{
    if (WriteDefaultSettings(m_file, m_autostart, m_messageBox))
        m_pages.setStatus("Default settings are saved, changes will take affect the next time you start.");
}
