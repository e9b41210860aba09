/*
 * Tests LoadSettings, which reads the settings file into the page models, the hotkey registrar,
 * the CD drive display and autostart. Most tests first write the default file with
 * WriteDefaultSettings, then append to or replace its text and load. The shared EventLog lets a
 * test check the order of steps as well as the end state. Damaged, missing and unreadable files
 * must still end with the default values and with hotkeys enabled. SplitCommaList, which cuts an
 * application entry into three fields, is tested on its own.
 */
#include "SettingsFixture.h"

#include "hotkeys/HotkeySlots.h"
#include "platform/fake/FakeAutostart.h"
#include "settings/AppValue.h"
#include "settings/DefaultSettings.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsLoader.h"

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace {

class LoadSettingsTest : public SettingsTest
{
protected:
    // Uses the fixture's own pages, hotkeys, drive finder and autostart. Tests that need a clean
    // set for each case build their own and call LoadSettings directly.
    void load() { LoadSettings(file, pages.all, hotkeys, cdDrive, autostart); }

    void writeDefaults()
    {
        // The defaults are written with a throwaway FakeAutostart, so the fixture's autostart
        // records only the calls that loading makes.
        FakeAutostart unused;
        ASSERT_TRUE(WriteDefaultSettings(file, unused, messageBox));
    }

    size_t logIndex(const std::string& event) const
    {
        // An event that is absent yields the log's size, one past the last index.
        return size_t(std::find(log.begin(), log.end(), event) - log.begin());
    }
};

TEST_F(LoadSettingsTest, DefaultsRegisterTheTenHotkeysInIndexOrderAndEnableLast)
{
    writeDefaults();
    load();

    // Ten fixed slots in order: Win + Q, four shutdown keys, three CD keys and two volume keys.
    // Registering all of them comes before the single "enable" at the end of the log.
    const std::vector<std::string> expected { "Win + Q", "Ctrl + Alt + Z", "Ctrl + Alt + X", "Ctrl + Alt + L",
        "Ctrl + Alt + C", "Win + A", "Win + S", "Win + P", "Win + 2", "Win + 1" };
    EXPECT_EQ(hotkeys.entries, expected);
    EXPECT_TRUE(hotkeys.enabled);
    EXPECT_EQ(log.back(), "enable");
    EXPECT_TRUE(pages.appRows().empty());
    // With no application rows, the selection is -1 rather than 0.
    EXPECT_EQ(pages.apps.selectedApp(), -1);
}

TEST_F(LoadSettingsTest, DefaultsFillEveryPage)
{
    writeDefaults();
    load();

    EXPECT_EQ(pages.startup.chkStartupAuto(), 1);
    EXPECT_EQ(pages.startup.optStartup(), 0);
    // The default startup check box is 1, so loading makes exactly one autostart call, with true.
    EXPECT_EQ(autostart.calls(), std::vector<bool> { true });
    EXPECT_EQ(pages.shutdownTexts(),
        (std::array<std::string, 4> {
            "Ctrl + Alt + Z", "Ctrl + Alt + X", "Ctrl + Alt + L", "Ctrl + Alt + C" }));
    EXPECT_EQ(pages.shutdown.chkShutdownWarn(), 1);
    EXPECT_EQ(pages.cdTexts(), (std::array<std::string, 3> { "Win + A", "Win + S", "Win + P" }));
    EXPECT_EQ(pages.cd.chkAutoPlay(), 1);
    // The third volume text is the volume step, 5, not a hotkey.
    EXPECT_EQ(pages.volumeTexts(), (std::array<std::string, 3> { "Win + 2", "Win + 1", "5" }));
    // These are the default colour positions of VolumeControl keys 3 and 4.
    EXPECT_EQ(pages.colours(), (std::array<int, 2> { 3, 2 }));
    EXPECT_EQ(pages.timerTexts(), (std::array<std::string, 3> { "00", "00", "00" }));
    EXPECT_EQ(pages.timer.optTimer(), 2);
    // The placeholder texts are compared byte for byte, so they must match the default file's text
    // exactly.
    EXPECT_EQ(pages.timer.txtTimerAppPath(), "Click here to selct application");
    EXPECT_EQ(pages.cd.txtPlayer(), "Click here to select player");
    EXPECT_EQ(pages.cd.optPlayVcd(), 0);
}

TEST_F(LoadSettingsTest, StepsRunInTheirOrder)
{
    writeDefaults();
    load();

    // The drive is shown before the CD hotkeys, auto-play after them, the
    // colours after the volume hotkeys, the player path before its option.
    EXPECT_LT(logIndex("hotkey Ctrl + Alt + C"), logIndex("cd drive "));
    // With no drive found the drive text is empty, hence the trailing space in the logged event.
    EXPECT_LT(logIndex("cd drive "), logIndex("hotkey Win + A"));
    EXPECT_LT(logIndex("hotkey Win + P"), logIndex("autoplay 1"));
    EXPECT_LT(logIndex("autoplay 1"), logIndex("hotkey Win + 2"));
    EXPECT_LT(logIndex("hotkey Win + 1"), logIndex("colour 0 3"));
    EXPECT_LT(logIndex("colour 1 2"), logIndex("player Click here to select player"));
    EXPECT_LT(logIndex("player Click here to select player"), logIndex("play vcd option 0"));
    EXPECT_LT(logIndex("play vcd option 0"), logIndex("enable"));
}

TEST_F(LoadSettingsTest, CDDriveIsShownAndItsHotkeysKeepTheirPlaceWithoutOne)
{
    writeDefaults();
    load();
    // Even with no drive the CD hotkeys stay in slots 5 to 7, so the later slots do not shift.
    EXPECT_EQ(pages.cd.cdDrive(), "");
    EXPECT_EQ(hotkeys.entries.at(5), "Win + A");
    EXPECT_EQ(hotkeys.entries.at(7), "Win + P");

    cdDrive.setDrive(CDDrive { "/dev/sr0", "/media/cdrom" });
    load();
    EXPECT_EQ(pages.cd.cdDrive(), "/dev/sr0");
}

TEST_F(LoadSettingsTest, ApplicationsEndAtTheFirstEmptyKey)
{
    writeDefaults();
    // The [App] section is appended after the defaults. The empty key 2 ends the list, so "Late"
    // at key 3 is never read.
    setFileText(fileText()
        + "[App]\n0=Editor,/usr/bin/editor,Ctrl + Alt + E,\n1=Mail,/usr/bin/mail,Win + M,\n2=\n"
          "3=Late,/usr/bin/late,Win + L,\n");
    load();

    ASSERT_EQ(pages.appRows().size(), 2u);
    EXPECT_EQ(
        pages.appRows()[0], (std::array<std::string, 3> { "Editor", "/usr/bin/editor", "Ctrl + Alt + E" }));
    EXPECT_EQ(pages.appRows()[1], (std::array<std::string, 3> { "Mail", "/usr/bin/mail", "Win + M" }));
    // 12 is the ten fixed slots plus two applications, whose hotkeys go in the slots that
    // HotkeySlot::application gives.
    ASSERT_EQ(hotkeys.entries.size(), 12u);
    EXPECT_EQ(hotkeys.entries[HotkeySlot::application(0)], "Ctrl + Alt + E");
    EXPECT_EQ(hotkeys.entries[HotkeySlot::application(1)], "Win + M");
}

TEST_F(LoadSettingsTest, ShortAndLongApplicationValues)
{
    writeDefaults();
    // A short value gets empty fields, never the previous application's;
    // a long one keeps its first three; an empty title with a path takes
    // one made from the path (earlier versions wrote such entries for
    // names like "gimp"); an empty title without a path ends the list.
    setFileText(fileText()
        + "[App]\n0=Full,/bin/full,Win + F,\n1=Short,\n2=Long,/bin/long,Win + G,extra,more,\n"
          "3=NoLastComma,/bin/x,Win + X\n4=,/usr/bin/gimp,Win + U,\n5=After,/bin/after,Win + 5,\n"
          "6=,/opt/a,b/nano,Win + N,\n7=,,Win + 7,\n8=Late,/bin/late,Win + 8,\n");
    // Key 6's path keeps its comma, "/opt/a,b/nano", and the hotkey is taken after it. The made-up
    // titles capitalise the last path part: gimp gives Gimp and nano gives Nano. Key 7 ends the
    // list, so key 8 is not loaded.
    load();

    const std::vector<std::array<std::string, 3>> expected {
        { "Full", "/bin/full", "Win + F" },
        { "Short", "", "" },
        { "Long", "/bin/long", "Win + G" },
        { "NoLastComma", "/bin/x", "" },
        { "Gimp", "/usr/bin/gimp", "Win + U" },
        { "After", "/bin/after", "Win + 5" },
        { "Nano", "/opt/a,b/nano", "Win + N" },
    };
    EXPECT_EQ(pages.appRows(), expected);
    // 17 is 10 fixed slots plus 7 applications. The fifth row (Gimp) lands at 10 + 4 = 14 and the
    // seventh (Nano) at 16.
    ASSERT_EQ(hotkeys.entries.size(), 17u);
    EXPECT_EQ(hotkeys.entries[14], "Win + U");
    EXPECT_EQ(hotkeys.entries[16], "Win + N");
}

TEST_F(LoadSettingsTest, TimeOfDayIsSplitIntoThreeBoxes)
{
    // The stored time is cut into two-character pieces from the start. Missing pieces become empty
    // boxes, and characters past the sixth are dropped: "12345678" gives 12, 34, 56.
    const std::vector<std::pair<std::string, std::array<std::string, 3>>> cases {
        { "073000", { "07", "30", "00" } },
        { "0730", { "07", "30", "" } },
        { "7", { "7", "", "" } },
        { "", { "", "", "" } },
        { "12345678", { "12", "34", "56" } },
    };
    for (const auto& [stored, boxes] : cases) {
        // The whole file is replaced by just this key, so only the timer boxes are checked here.
        setFileText("[Timer]\n0=" + stored + "\n");
        load();
        EXPECT_EQ(pages.timerTexts(), boxes) << stored;
    }
}

TEST_F(LoadSettingsTest, StartAtLoginFollowsTheStartupCheckBox)
{
    writeDefaults();
    // Turning off the startup check box makes loading pass false, once, to autostart.
    ASSERT_TRUE(file.WriteSetting("Startup", 0, "0"));
    load();
    EXPECT_EQ(pages.startup.chkStartupAuto(), 0);
    EXPECT_EQ(autostart.calls(), std::vector<bool> { false });
}

TEST_F(LoadSettingsTest, FixedKeysOfEveryFormTakeStoredValuesOrTheirDefaults)
{
    struct Case
    {
        std::string name;
        std::string text;
        std::array<int, 2> colors;
        int shutdownWarn, autoPlay, timerOption, startupAuto, startupOption, playVcdOption;
    };
    // In "stored", " 11 " parses to 11 despite its spaces and 0.4 rounds to option 0. A false flag
    // selects option 1, so fALSE gives startup option 1 and Misc 0 gives play-VCD option 1. In
    // "unusable", 12 lies outside 0 to 11, 3 is not a timer option, 2 is not a check box value,
    // and yes, maybe and empty are not flags. Each of these keys takes its default instead.
    const std::vector<Case> cases {
        { "stored",
            "[VolumeControl]\n3= 11 \n4=0\n[Shutdown]\n4=0\n[CD]\n3=0\n[Timer]\n1=0.4\n"
            "[Startup]\n0=0\n1=fALSE\n[Misc]\n0=0\n",
            { 11, 0 }, 0, 0, 0, 0, 1, 1 },
        { "unusable",
            "[VolumeControl]\n3=Green\n4=12\n[Shutdown]\n4=yes\n[CD]\n3=\n[Timer]\n1=3\n"
            "[Startup]\n0=2\n1=maybe\n[Misc]\n0=\n",
            { 3, 2 }, 1, 1, 2, 1, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFileText(c.text);
        load();
        EXPECT_EQ(pages.colours(), c.colors);
        EXPECT_EQ(pages.shutdown.chkShutdownWarn(), c.shutdownWarn);
        EXPECT_EQ(pages.cd.chkAutoPlay(), c.autoPlay);
        EXPECT_EQ(pages.timer.optTimer(), c.timerOption);
        EXPECT_EQ(pages.startup.chkStartupAuto(), c.startupAuto);
        EXPECT_EQ(pages.startup.optStartup(), c.startupOption);
        EXPECT_EQ(pages.cd.optPlayVcd(), c.playVcdOption);
        EXPECT_TRUE(hotkeys.enabled);
    }
}

// Files the program did not write: it loads what it can and uses the
// defaults for the rest.
TEST_F(LoadSettingsTest, BadFilesLoadWithDefaults)
{
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 256);
    std::string nonNumeric;
    for (const auto& [section, keys] :
        std::vector<std::pair<std::string, std::string>> { { "VolumeControl", "34" }, { "Shutdown", "4" },
            { "CD", "3" }, { "Timer", "1" }, { "Startup", "01" }, { "Misc", "0" } }) {
        nonNumeric += "[" + section + "]\n";
        for (char key : keys)
            nonNumeric += std::string(1, key) + "=x" + std::string(1, key) + "\n";
    }
    const std::vector<std::pair<std::string, std::string>> files {
        { "empty", "" },
        { "garbage", garbage },
        { "every fixed key non-numeric", nonNumeric },
        { "App without section end", "[App]\n0=Only,/bin/only,Win + O," },
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        EventLog caseLog;
        LoggedPageModels casePages(caseLog);
        RecordingHotkeys caseHotkeys(caseLog);
        setFileText(text);
        LoadSettings(file, casePages.all, caseHotkeys, cdDrive, autostart);

        // At least ten slots, because the App case adds an eleventh.
        EXPECT_GE(caseHotkeys.entries.size(), 10u);
        EXPECT_EQ(caseHotkeys.entries.front(), "Win + Q");
        EXPECT_TRUE(caseHotkeys.enabled);
        EXPECT_EQ(casePages.startup.chkStartupAuto(), 1);
        EXPECT_EQ(casePages.startup.optStartup(), 0);
        EXPECT_EQ(casePages.shutdown.chkShutdownWarn(), 1);
        EXPECT_EQ(casePages.cd.chkAutoPlay(), 1);
        EXPECT_EQ(casePages.colours(), (std::array<int, 2> { 3, 2 }));
        EXPECT_EQ(casePages.timer.optTimer(), 2);
        EXPECT_EQ(casePages.cd.optPlayVcd(), 0);
    }
}

TEST_F(LoadSettingsTest, MissingFileLoadsDefaultsAndNoTexts)
{
    // No file is written, and loading creates none. Hotkey and path texts come out empty rather
    // than as the default texts, while converted keys such as the startup check box still take
    // their defaults.
    load();
    EXPECT_EQ(hotkeys.entries.size(), 10u);
    EXPECT_EQ(hotkeys.entries[1], "");
    EXPECT_EQ(pages.startup.chkStartupAuto(), 1);
    EXPECT_EQ(pages.cd.txtPlayer(), "");
    EXPECT_FALSE(std::filesystem::exists(filePath()));
    // IsMissing is what tells the program that this is a first run.
    EXPECT_TRUE(file.IsMissing()) << "a first run";
}

// A settings file that exists but cannot be read: the user learns which
// and why, the program starts with the defaults, and the file stays as it is.
TEST_F(LoadSettingsTest, UnreadableFileIsReportedAndLeftAlone)
{
    const std::string device = "/dev/null";
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> make;
        std::string reason;
    };
    // Each case makes something at the settings path that must be refused, and its reason is the
    // clause set into the message. A fifo, a link to a device and a folder all give "not a regular
    // file".
    const std::vector<Case> cases {
        { "fifo", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, "it is not a regular file" },
        { "device", [&device](const std::string& path) { std::filesystem::create_symlink(device, path); },
            "it is not a regular file" },
        { "folder", [](const std::string& path) { std::filesystem::create_directory(path); },
            "it is not a regular file" },
        { "link into a missing folder",
            [this](const std::string& path) {
                std::filesystem::create_symlink(dir.file("gone/Tallowick.ini"), path);
            },
            "it is a link into " + dir.file("gone") + ", which does not exist" },
        { "larger than the limit",
            [](const std::string& path) {
                // The header and the key name push the file past MaxFileBytes. The message states
                // the limit as 4 MB.
                IniTempDir::write(path, "[Shutdown]\n0=" + std::string(IniStore::MaxFileBytes, 'x') + "\n");
            },
            "it is larger than 4 MB" },
        { "folder others can write",
            [this](const std::string& path) {
                // The file itself is well formed; only the folder's mode 0777 makes it refused.
                IniTempDir::write(path, "[Shutdown]\n0=Win + X\n");
                ::chmod(dir.path().c_str(), 0777);
            },
            "the folder " + dir.path().string() + " can be written by other users" },
        { "file others can write",
            [](const std::string& path) {
                IniTempDir::write(path, "[Shutdown]\n0=Win + X\n");
                ::chmod(path.c_str(), 0666);
            },
            "the file " + filePath() + " can be written by other users" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::chmod(dir.path().c_str(), 0700);
        std::filesystem::remove(filePath());
        c.make(filePath());
        // symlink_status looks at the link itself, not its target, so the later comparison shows
        // whether the object at the path was replaced.
        const auto before = std::filesystem::symlink_status(filePath()).type();
        EventLog caseLog;
        LoggedPageModels casePages(caseLog);
        RecordingHotkeys caseHotkeys(caseLog);
        FakeAutostart caseAutostart;
        messageBox.clear();
        LoadSettings(file, casePages.all, caseHotkeys, cdDrive, caseAutostart);

        ASSERT_EQ(messageBox.shown().size(), 1U);
        EXPECT_EQ(messageBox.shown()[0].text,
            "Tallowick cannot read its settings file " + filePath() + ": " + c.reason
                + ".\n\nIt starts with the default settings and leaves that file as it is.");
        EXPECT_EQ(caseHotkeys.entries,
            (std::vector<std::string> { "Win + Q", "Ctrl + Alt + Z", "Ctrl + Alt + X", "Ctrl + Alt + L",
                "Ctrl + Alt + C", "Win + A", "Win + S", "Win + P", "Win + 2", "Win + 1" }));
        EXPECT_TRUE(caseHotkeys.enabled);
        EXPECT_EQ(casePages.startup.chkStartupAuto(), 1);
        EXPECT_EQ(casePages.timer.txtTimerAppPath(), "Click here to selct application");
        EXPECT_TRUE(casePages.appRows().empty());
        // A normal load passes the check box to autostart; here autostart is not called at all.
        EXPECT_TRUE(caseAutostart.calls().empty()) << "the start at login stays as it was";

        EXPECT_FALSE(file.IsMissing()) << "no first run writes over it";
        // Writing is refused as well, so nothing changes the object at the path after a failed
        // read.
        EXPECT_FALSE(file.WriteSetting(Section::Shutdown, 0, "Win + Y"));
        EXPECT_EQ(std::filesystem::symlink_status(filePath()).type(), before);
    }
    ::chmod(dir.path().c_str(), 0700);
    // The last case's file still holds its text once the folder's mode is restored.
    EXPECT_EQ(IniTempDir::read(filePath()), "[Shutdown]\n0=Win + X\n");
}

TEST(SplitCommaListTest, FieldsEndAtCommas)
{
    struct Case
    {
        std::string text;
        std::array<std::string, 3> expected;
    };
    // A field is taken only when a comma ends it. In "a,b,c" the c has no comma, so old2 stays.
    // Fields past the third are ignored, and spaces are kept.
    const std::vector<Case> cases {
        { "a,b,c,", { "a", "b", "c" } },
        { "a,b,c", { "a", "b", "old2" } },
        { "a,", { "a", "old1", "old2" } },
        { "", { "old0", "old1", "old2" } },
        { ",,,", { "", "", "" } },
        { "a,b,c,d,e,", { "a", "b", "c" } },
        { " spaced , x ,y,", { " spaced ", " x ", "y" } },
    };
    for (const Case& c : cases) {
        std::array<std::string, 3> fields { "old0", "old1", "old2" };
        SplitCommaList(c.text, fields);
        EXPECT_EQ(fields, c.expected) << c.text;
    }
}

} // namespace
