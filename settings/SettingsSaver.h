#pragma once

#include "settings/SettingsPages.h"

#include <string>
#include <string_view>
#include <vector>

class Autostart;
class MessageBox;
class SettingsFile;

// Writes each page's section of the settings file from its model, and
// the logic of the pages' save buttons. Each Save* procedure returns false
// when the file could not be written (the file has shown its message); a
// button then leaves the status line alone instead of reporting success.
class SettingsSaver
{
public:
    SettingsSaver(SettingsFile& file, SettingsPages pages, Autostart& autostart, MessageBox& messageBox)
        : m_file(file)
        , m_pages(pages)
        , m_autostart(autostart)
        , m_messageBox(messageBox)
    {
    }

    bool SaveVolumeSettings();
    bool SaveShutdownSettings();
    bool SaveCDSettings();
    // Called by the timer's enable command once the time boxes are valid.
    bool SaveTimerSettings();
    bool SaveStartupSettings();
    bool SaveMiscSettings();
    // The whole application list, then an empty key after it that ends the
    // list; the last application ends up selected. Called after every
    // change of the list.
    bool SaveAppSettings();

    // The save buttons of the pages.
    void cmdSaveVolumeSettingsClick();
    void cmdShutdownClick();
    void cmdSaveCDSettingsClick();
    void cmdStartupSaveClick();
    void cmdSaveMiscClick();
    // "Load Default Settings" on the Miscellaneous page: the defaults go to
    // the file and take effect at the next start; the pages keep their values.
    void cmdLoadDefaultSettingsClick();

private:
    // Writes texts[k] to key k of the section, all in one replacement.
    bool SaveSection(std::string_view section, const std::vector<std::string>& texts);

    SettingsFile& m_file;
    SettingsPages m_pages;
    Autostart& m_autostart;
    MessageBox& m_messageBox;
};
