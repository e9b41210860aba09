/*
 * Writes each page's section of the settings file from its model. Each Save* lists the page's
 * texts in key order and hands them to SaveSection, which writes them as keys 0 to n-1 of one
 * section in a single WriteSettings call. The cmd*Click handlers run one save and set the status
 * line only when it returned true. The startup save sets the start at login before the file write,
 * whatever that write's result.
 */
#include "settings/SettingsSaver.h"

#include "platform/Autostart.h"
#include "settings/AppValue.h"
#include "settings/DefaultSettings.h"
#include "settings/SettingValue.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsPages.h"

#include <string>

namespace {

// Steps at or below zero or above 20 are replaced by the layout's default before saving.
constexpr double MaximumVolumeStep = 20;
constexpr const char* NextStartText = "Changes will take affect the next time you start.";

std::string FlagText(bool flag)
{
    // The words ParseFlag accepts when the loader reads the value back.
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
    // Keys 0 to 2 are the volume texts and keys 3 and 4 the two colour positions, the layout's
    // order.
    return SaveSection(Section::VolumeControl,
        { m_pages.volume.txtVolume(0), m_pages.volume.txtVolume(1), m_pages.volume.txtVolume(2),
            std::to_string(m_pages.volume.comboColors(0)), std::to_string(m_pages.volume.comboColors(1)) });
}

bool SettingsSaver::SaveShutdownSettings()
{
    return SaveSection(Section::Shutdown,
        { m_pages.shutdown.txtShutdown(0), m_pages.shutdown.txtShutdown(1), m_pages.shutdown.txtShutdown(2),
            m_pages.shutdown.txtShutdown(3), std::to_string(m_pages.shutdown.chkShutdownWarn()) });
}

bool SettingsSaver::SaveCDSettings()
{
    return SaveSection(Section::CD,
        { m_pages.cd.txtCDDrive(0), m_pages.cd.txtCDDrive(1), m_pages.cd.txtCDDrive(2),
            std::to_string(m_pages.cd.chkAutoPlay()) });
}

bool SettingsSaver::SaveTimerSettings()
{
    // An option below zero is written as 3, which the loader's range for TimerOption (0 to 2)
    // rejects, so the next load falls back to the default option.
    const int option = m_pages.timer.optTimer();
    return SaveSection(Section::Timer,
        { m_pages.timer.txtTimer(0) + m_pages.timer.txtTimer(1) + m_pages.timer.txtTimer(2),
            std::to_string(option < 0 ? 3 : option), m_pages.timer.txtTimerAppPath() });
}

bool SettingsSaver::SaveStartupSettings()
{
    const int startAuto = m_pages.startup.chkStartupAuto();
    // Runs before the file write, so the start at login changes even when the write fails.
    m_autostart.SetRunAtStartup(startAuto == 1);
    return SaveSection(Section::Startup,
        { std::to_string(startAuto), FlagText(m_pages.startup.optStartupMinimizeToTray()) });
}

bool SettingsSaver::SaveMiscSettings()
{
    // Key 0 is the system-player choice and key 1 the player path, the order the layout gives the
    // Misc section.
    return SaveSection(
        Section::Misc, { FlagText(m_pages.cd.optPlayVcdSystemPlayer()), m_pages.cd.txtPlayer() });
}

bool SettingsSaver::SaveAppSettings()
{
    // The lists are read by position; keys above the end marker are left
    // alone, the loader never reads past the marker.
    const int count = m_pages.apps.appCount();
    std::vector<std::string> values;
    // With two applications, keys 0 and 1 get their values and key 2 the empty marker.
    for (int n = 0; n < count; ++n)
        values.push_back(
            SavedAppValue(m_pages.apps.appTitle(n), m_pages.apps.appPath(n), m_pages.apps.appKey(n)));
    // The empty value is the marker after the last application.
    values.emplace_back();
    const bool saved = SaveSection(Section::App, values);
    // Selects the last application whether or not the write succeeded; an empty list selects
    // nothing.
    if (count > 0)
        m_pages.apps.selectApp(count - 1);
    return saved;
}

void SettingsSaver::cmdSaveVolumeSettingsClick()
{
    // A text that is no number leaves the file and the box untouched and only sets the status
    // line.
    const std::optional<double> step = ParseNumber(m_pages.volume.txtVolume(2));
    if (!step) {
        m_pages.status.setStatus("Please enter a vaild number to increase/decrease volume.");
        return;
    }
    // "25" or "0" is replaced by the default text and then saved; "20" is kept.
    if (*step <= 0 || *step > MaximumVolumeStep)
        m_pages.volume.setTxtVolume(2, std::string(LayoutKey(Section::VolumeControl, 2).defaultText));
    if (SaveVolumeSettings())
        m_pages.status.setStatus("Settings are saved.");
}

void SettingsSaver::cmdShutdownClick()
{
    if (SaveShutdownSettings())
        m_pages.status.setStatus(NextStartText);
}

void SettingsSaver::cmdSaveCDSettingsClick()
{
    if (SaveCDSettings())
        m_pages.status.setStatus(NextStartText);
}

void SettingsSaver::cmdStartupSaveClick()
{
    if (SaveStartupSettings())
        m_pages.status.setStatus("New settings are applied, Press Win + Q to hide/unhide the tallowick");
}

void SettingsSaver::cmdSaveMiscClick()
{
    if (SaveMiscSettings())
        m_pages.status.setStatus("New settings are saved.");
}

void SettingsSaver::cmdLoadDefaultSettingsClick()
{
    // Only the file and the start at login change here; the page models keep their current values.
    if (WriteDefaultSettings(m_file, m_autostart, m_messageBox))
        m_pages.status.setStatus(
            "Default settings are saved, changes will take affect the next time you start.");
}
