/*
 * Tests how default settings are written, using the SettingsTest fixture's file together with its
 * autostart and message box fakes. DefaultsFile is the exact text expected in a new file: six
 * sections in a fixed order holding 21 values. The cases cover a new file, loading defaults over
 * an existing file through the settings page button, and an unwritable location both from the
 * button path and from start-up.
 */
#include "SettingsFixture.h"

#include "settings/DefaultSettings.h"
#include "settings/SettingsSaver.h"

namespace {

using DefaultSettingsTest = SettingsTest;

// Compared byte for byte with the whole file, so every value and the LF line endings of a newly
// written file must match.
const std::string DefaultsFile = "[VolumeControl]\n"
                                 "0=Win + 2\n"
                                 "1=Win + 1\n"
                                 "2=5\n"
                                 "3=3\n"
                                 "4=2\n"
                                 "[Shutdown]\n"
                                 "0=Ctrl + Alt + Z\n"
                                 "1=Ctrl + Alt + X\n"
                                 "2=Ctrl + Alt + L\n"
                                 "3=Ctrl + Alt + C\n"
                                 "4=1\n"
                                 "[CD]\n"
                                 "0=Win + A\n"
                                 "1=Win + S\n"
                                 "2=Win + P\n"
                                 "3=1\n"
                                 "[Timer]\n"
                                 "0=000000\n"
                                 "1=2\n"
                                 "2=Click here to selct application\n"
                                 "[Startup]\n"
                                 "0=1\n"
                                 "1=True\n"
                                 "[Misc]\n"
                                 "0=True\n"
                                 "1=Click here to select player\n";

TEST_F(DefaultSettingsTest, NewFileHoldsTheTwentyOneValuesInOrder)
{
    // A successful write turns start-at-login on exactly once and shows no message.
    ASSERT_TRUE(WriteDefaultSettings(file, autostart, messageBox));
    EXPECT_EQ(fileText(), DefaultsFile);
    EXPECT_EQ(autostart.calls(), std::vector<bool> { true });
    EXPECT_TRUE(messageBox.shown().empty());
}

TEST_F(DefaultSettingsTest, LoadDefaultSettingsKeepsTheAppSectionAndThePages)
{
    // The existing file uses CR LF, has an App section, an extra Misc key 7 and a changed
    // VolumeControl value, all to check what loading defaults keeps.
    setFileText("[App]\r\n0=Editor,/usr/bin/editor,Win + E,\r\n1=\r\n"
                "[Misc]\r\n0=False\r\n1=/usr/bin/mpv\r\n7=kept\r\n"
                "[VolumeControl]\r\n2=9\r\n");
    // The page shows 9 so the test can check that loading defaults changes only the file, not the
    // controls.
    pages.volume.setTxtVolume(2, "9");
    SettingsSaver saver(file, pages.all, autostart, messageBox);
    saver.cmdLoadDefaultSettingsClick();

    EXPECT_EQ(
        pages.status.text, "Default settings are saved, changes will take affect the next time you start.");
    // The page still shows 9 while the file now holds the default 5 for the same key.
    EXPECT_EQ(pages.volume.txtVolume(2), "9");
    EXPECT_EQ(autostart.calls(), std::vector<bool> { true });
    EXPECT_EQ(file.ReadSetting("App", 0), "Editor,/usr/bin/editor,Win + E,");
    EXPECT_EQ(file.ReadSetting("Misc", 0), "True");
    EXPECT_EQ(file.ReadSetting("Misc", 1), "Click here to select player");
    // A key outside the defaults is kept; rfind at position 0 checks that the App section still
    // starts the file with its CR LF endings.
    EXPECT_EQ(file.ReadSetting("Misc", 7), "kept");
    EXPECT_EQ(file.ReadSetting("VolumeControl", 2), "5");
    EXPECT_EQ(fileText().rfind("[App]\r\n0=Editor,/usr/bin/editor,Win + E,\r\n1=\r\n[Misc]", 0), 0u);
}

TEST_F(DefaultSettingsTest, UnwritableDirectoryShowsTheMessageAndLeavesStartAtLogin)
{
    // A plain file is used as the settings directory, so no file can be created inside it.
    const std::string blocker = dir.file("not-a-directory");
    IniTempDir::write(blocker, "");
    directory.setDirectory(blocker);

    // The failure shows exactly one message, and autostart is not touched, since start-at-login is
    // changed only after a successful write.
    EXPECT_FALSE(WriteDefaultSettings(file, autostart, messageBox));
    ASSERT_EQ(messageBox.shown().size(), 1u);
    EXPECT_EQ(messageBox.shown()[0].text, "Error Loading Default Setting.");
    EXPECT_TRUE(autostart.calls().empty());
}

// At start-up the missing file has its own message; the defaults add none.
TEST_F(DefaultSettingsTest, StartUpWritingIsSilentWhenTheFileCannotBeWritten)
{
    const std::string blocker = dir.file("not-a-directory");
    IniTempDir::write(blocker, "");
    directory.setDirectory(blocker);

    // The start-up variant fails the same way but adds no message of its own.
    EXPECT_FALSE(WriteDefaultValues(file, autostart));
    EXPECT_TRUE(messageBox.shown().empty());
    EXPECT_TRUE(autostart.calls().empty());
}

} // namespace
