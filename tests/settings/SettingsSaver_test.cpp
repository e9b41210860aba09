/*
 * Tests SettingsSaver, which writes each settings page into its own section of the settings file
 * and reports through the status text or the message box. It also passes the startup check box to
 * autostart. Tests fill the page models, call a click handler or a Save method, then read keys
 * back through ReadSetting or compare the raw file text. One test loads the saved file into fresh
 * models. The failure tests point the config directory at a plain file, make the file read-only,
 * or put a line break in a value.
 */
#include "SettingsFixture.h"

#include "settings/SettingsLayout.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsSaver.h"

#include <sys/stat.h>

namespace {

class SettingsSaverTest : public SettingsTest
{
protected:
    std::string read(std::string_view section, int16_t key) const { return file.ReadSetting(section, key); }

    // Every control gets a value unlike its default, so the round trip would catch a key saved
    // from the wrong control.
    void fillPages()
    {
        setVolumeTexts({ "Ctrl + U", "Ctrl + D", "7" });
        pages.volume.setComboColors(0, 11);
        pages.volume.setComboColors(1, 0);
        for (int i = 0; i < 4; ++i)
            pages.shutdown.setTxtShutdown(i, "Alt + " + std::to_string(i + 1));
        pages.shutdown.setChkShutdownWarn(0);
        const std::array<std::string, 3> cdKeys { "Shift + E", "Shift + C", "" };
        const std::array<std::string, 3> time { "23", "59", "01" };
        for (int i = 0; i < 3; ++i) {
            pages.cd.setTxtCDDrive(i, cdKeys[size_t(i)]);
            pages.timer.setTxtTimer(i, time[size_t(i)]);
        }
        pages.cd.setChkAutoPlay(0);
        pages.timer.selectOptTimer(1);
        pages.timer.setTxtTimerAppPath("/usr/bin/app with space");
        pages.startup.setChkStartupAuto(0);
        pages.startup.selectOptStartup(1);
        pages.cd.selectOptPlayVcd(1);
        pages.cd.setTxtPlayer("/usr/bin/mpv");
    }

    void setVolumeTexts(const std::array<std::string, 3>& texts)
    {
        for (int i = 0; i < 3; ++i)
            pages.volume.setTxtVolume(i, texts[size_t(i)]);
    }

    SettingsSaver saver { file, pages.all, autostart, messageBox };
};

TEST_F(SettingsSaverTest, ButtonsWriteTheirSectionAndReport)
{
    fillPages();
    struct Case
    {
        void (SettingsSaver::*click)();
        std::string section;
        std::vector<std::string> values;
        std::string status;
    };
    const std::string nextStart = "Changes will take affect the next time you start.";
    // A check box saves as "0" or "1". Option buttons save as True or False, where option 1 gives
    // "False". Misc key 1 is the player path.
    const std::vector<Case> cases {
        { &SettingsSaver::cmdSaveVolumeSettingsClick, "VolumeControl",
            { "Ctrl + U", "Ctrl + D", "7", "11", "0" }, "Settings are saved." },
        { &SettingsSaver::cmdShutdownClick, "Shutdown", { "Alt + 1", "Alt + 2", "Alt + 3", "Alt + 4", "0" },
            nextStart },
        { &SettingsSaver::cmdSaveCDSettingsClick, "CD", { "Shift + E", "Shift + C", "", "0" }, nextStart },
        { &SettingsSaver::cmdStartupSaveClick, "Startup", { "0", "False" },
            "New settings are applied, Press Win + Q to hide/unhide the tallowick" },
        { &SettingsSaver::cmdSaveMiscClick, "Misc", { "False", "/usr/bin/mpv" }, "New settings are saved." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        // Cleared so that each case sees only the status text of its own click.
        pages.status.text.clear();
        (saver.*c.click)();
        EXPECT_EQ(pages.status.text, c.status);
        for (size_t key = 0; key < c.values.size(); ++key)
            EXPECT_EQ(read(c.section, int16_t(key)), c.values[key]) << key;
    }
    // None of the successful clicks opens a message box.
    EXPECT_TRUE(messageBox.shown().empty());
}

TEST_F(SettingsSaverTest, TimerAndStartupKeys)
{
    fillPages();
    ASSERT_TRUE(saver.SaveTimerSettings());
    // The three boxes 23, 59, 01 are joined into "235901". The option index is saved as a number,
    // and the path is kept with its space.
    EXPECT_EQ(read("Timer", 0), "235901");
    EXPECT_EQ(read("Timer", 1), "1");
    EXPECT_EQ(read("Timer", 2), "/usr/bin/app with space");

    // No option chosen.
    LoggedPageModels fresh(log);
    // With no option selected, 3 is saved. ParseSetting refuses 3 for a timer option, so loading
    // falls back to the default 2.
    ASSERT_TRUE(SettingsSaver(file, fresh.all, autostart, messageBox).SaveTimerSettings());
    EXPECT_EQ(read("Timer", 1), "3");

    pages.startup.setChkStartupAuto(1);
    pages.startup.selectOptStartup(0);
    ASSERT_TRUE(saver.SaveStartupSettings());
    pages.startup.setChkStartupAuto(0);
    ASSERT_TRUE(saver.SaveStartupSettings());
    // Each save passes the check box to autostart: 1, then 0, gives true, then false. Option 0
    // saves as "True".
    EXPECT_EQ(autostart.calls(), (std::vector<bool> { true, false }));
    EXPECT_EQ(read("Startup", 0), "0");
    EXPECT_EQ(read("Startup", 1), "True");
}

TEST_F(SettingsSaverTest, VolumeStepIsCheckedBeforeSaving)
{
    // A step that is not between 1 and 20, or not a whole number at 20 (20.5), is replaced by 5 in
    // both the box and the file, and the save still reports success. 2.5 is in range and kept as
    // typed.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "0", "5" },
        { "-3", "5" },
        { "25", "5" },
        { "20.5", "5" },
        { "20", "20" },
        { "1", "1" },
        { "2.5", "2.5" },
    };
    for (const auto& [typed, saved] : cases) {
        pages.volume.setTxtVolume(2, typed);
        saver.cmdSaveVolumeSettingsClick();
        EXPECT_EQ(pages.volume.txtVolume(2), saved) << typed;
        EXPECT_EQ(read("VolumeControl", 2), saved) << typed;
        EXPECT_EQ(pages.status.text, "Settings are saved.");
    }
}

TEST_F(SettingsSaverTest, VolumeStepThatIsNoNumberSavesNothing)
{
    for (const std::string typed : { "abc", "", "5x", "1,5" }) {
        setFileText("[VolumeControl]\n0=Win + 2\n");
        setVolumeTexts({ "Ctrl + U", "Ctrl + D", typed });
        saver.cmdSaveVolumeSettingsClick();
        EXPECT_EQ(pages.status.text, "Please enter a vaild number to increase/decrease volume.") << typed;
        EXPECT_EQ(pages.volume.txtVolume(2), typed);
        // The file text is unchanged byte for byte, so no key of the section is written, not even
        // the two hotkeys.
        EXPECT_EQ(fileText(), "[VolumeControl]\n0=Win + 2\n") << typed;
    }
}

TEST_F(SettingsSaverTest, ApplicationListEndsWithAnEmptyKey)
{
    pages.setAppRows({ { "Editor", "/usr/bin/editor", "Ctrl + Alt + E" },
        { "Mail", "/usr/bin/mail", "Win + M" }, { "Shell", "/usr/bin/shell", "Win + T" } });
    ASSERT_TRUE(saver.SaveAppSettings());
    // Each row is written as "title,path,hotkey," with a trailing comma, because SplitCommaList
    // takes a field only when a comma ends it. After saving, the last row is selected.
    EXPECT_EQ(read("App", 0), "Editor,/usr/bin/editor,Ctrl + Alt + E,");
    EXPECT_EQ(read("App", 2), "Shell,/usr/bin/shell,Win + T,");
    EXPECT_EQ(pages.apps.selectedApp(), 2);

    // Removing the last of three rewrites keys 0 and 1, empties key 2 and
    // leaves the earlier end marker at key 3 alone.
    pages.apps.removeApp(2);
    ASSERT_TRUE(saver.SaveAppSettings());
    EXPECT_EQ(read("App", 0), "Editor,/usr/bin/editor,Ctrl + Alt + E,");
    EXPECT_EQ(read("App", 1), "Mail,/usr/bin/mail,Win + M,");
    EXPECT_EQ(read("App", 2), "");
    EXPECT_NE(fileText().find("3="), std::string::npos);
    // The selection moves to the last remaining row.
    EXPECT_EQ(pages.apps.selectedApp(), 1);

    pages.setAppRows({});
    ASSERT_TRUE(saver.SaveAppSettings());
    EXPECT_EQ(read("App", 0), "");
    // An empty list writes only key 0 as empty. Key 1 keeps its text, but the loader stops at key
    // 0.
    EXPECT_EQ(read("App", 1), "Mail,/usr/bin/mail,Win + M,");
}

// What the savers write, the loader reads back into the same controls.
TEST_F(SettingsSaverTest, SavedPagesLoadBackUnchanged)
{
    fillPages();
    pages.setAppRows(
        { { "Editor", "/usr/bin/editor", "Ctrl + Alt + E" }, { "Mail", "/usr/bin/mail", "Win + M" } });
    // The list initialiser calls all seven savers before the loop, and the loop then checks each
    // result.
    for (bool saved : { saver.SaveVolumeSettings(), saver.SaveShutdownSettings(), saver.SaveCDSettings(),
             saver.SaveTimerSettings(), saver.SaveStartupSettings(), saver.SaveMiscSettings(),
             saver.SaveAppSettings() })
        ASSERT_TRUE(saved);

    EventLog loadLog;
    LoggedPageModels loaded(loadLog);
    RecordingHotkeys loadedHotkeys(loadLog);
    LoadSettings(file, loaded.all, loadedHotkeys, cdDrive, autostart);
    EXPECT_EQ(loaded.volumeTexts(), pages.volumeTexts());
    EXPECT_EQ(loaded.colours(), pages.colours());
    EXPECT_EQ(loaded.shutdownTexts(), pages.shutdownTexts());
    EXPECT_EQ(loaded.shutdown.chkShutdownWarn(), pages.shutdown.chkShutdownWarn());
    EXPECT_EQ(loaded.cdTexts(), pages.cdTexts());
    EXPECT_EQ(loaded.cd.chkAutoPlay(), pages.cd.chkAutoPlay());
    EXPECT_EQ(loaded.timerTexts(), pages.timerTexts());
    EXPECT_EQ(loaded.timer.optTimer(), pages.timer.optTimer());
    EXPECT_EQ(loaded.timer.txtTimerAppPath(), pages.timer.txtTimerAppPath());
    EXPECT_EQ(loaded.startup.chkStartupAuto(), pages.startup.chkStartupAuto());
    EXPECT_EQ(loaded.startup.optStartup(), pages.startup.optStartup());
    EXPECT_EQ(loaded.cd.optPlayVcd(), pages.cd.optPlayVcd());
    EXPECT_EQ(loaded.cd.txtPlayer(), pages.cd.txtPlayer());
    EXPECT_EQ(loaded.appRows(), pages.appRows());
    // Ten fixed hotkeys plus the two applications.
    EXPECT_EQ(loadedHotkeys.entries.size(), 12u);
}

// A file that cannot be written never ends in a success text.
TEST_F(SettingsSaverTest, UnwritableFileReportsFailure)
{
    fillPages();
    // A regular file stands where the config directory should be, so the settings file cannot be
    // created or written inside it.
    const std::string blocker = dir.file("not-a-directory");
    IniTempDir::write(blocker, "");
    directory.setDirectory(blocker);

    using Click = void (SettingsSaver::*)();
    for (Click click : { &SettingsSaver::cmdSaveVolumeSettingsClick, &SettingsSaver::cmdShutdownClick,
             &SettingsSaver::cmdSaveCDSettingsClick, &SettingsSaver::cmdStartupSaveClick,
             &SettingsSaver::cmdSaveMiscClick, &SettingsSaver::cmdLoadDefaultSettingsClick }) {
        // Cleared on each click, so after the loop the message box holds only the last click's
        // message, the one from loading the defaults.
        messageBox.clear();
        (saver.*click)();
        EXPECT_EQ(pages.status.text, "");
        ASSERT_EQ(messageBox.shown().size(), 1u);
        EXPECT_EQ(messageBox.shown()[0].icon, MessageBox::Icon::None);
    }
    EXPECT_EQ(messageBox.shown()[0].text, "Error Loading Default Setting.");
    EXPECT_FALSE(saver.SaveTimerSettings());
    EXPECT_FALSE(saver.SaveAppSettings());
}

TEST_F(SettingsSaverTest, ReadOnlyFileReportsFailure)
{
    setFileText("[Misc]\n0=True\n");
    // The Misc save names its failure as shown, and the file's text stays as it was.
    ASSERT_EQ(chmod(filePath().c_str(), 0444), 0);
    saver.cmdSaveMiscClick();
    EXPECT_EQ(pages.status.text, "");
    ASSERT_EQ(messageBox.shown().size(), 1u);
    EXPECT_EQ(messageBox.shown()[0].text, "Error saving App Detail.");
    EXPECT_EQ(fileText(), "[Misc]\n0=True\n");
}

// A line break would split the value over two lines of the file: the
// save is refused as a whole and the file keeps its text.
TEST_F(SettingsSaverTest, ValueWithALineBreakIsNotSaved)
{
    setFileText("[Misc]\n0=True\n1=/usr/bin/mpv\n");
    pages.cd.setTxtPlayer("/usr/bin/first\n[Startup]");
    saver.cmdSaveMiscClick();
    EXPECT_EQ(pages.status.text, "");
    ASSERT_EQ(messageBox.shown().size(), 1u);
    // Key 0's "True" is also unchanged, so the save is refused as a whole, not key by key.
    EXPECT_EQ(fileText(), "[Misc]\n0=True\n1=/usr/bin/mpv\n");
}

} // namespace
