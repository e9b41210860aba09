#include "SettingsFixture.h"

#include "apps/ProgramTitle.h"
#include "settings/AppValue.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsSaver.h"

namespace {

using Fields = std::array<std::string, 3>;

struct AppValueCase
{
    std::string value;
    Fields fields;
};

class SplitAppValueTest : public testing::TestWithParam<AppValueCase>
{
};

TEST_P(SplitAppValueTest, RecoversTitlePathAndHotkey)
{
    EXPECT_EQ(SplitAppValue(GetParam().value), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(Values, SplitAppValueTest,
    testing::Values(
        // Without a comma in a field: exactly as the comma list splits it.
        AppValueCase { "Notepad,C:\\WINDOWS\\NOTEPAD.EXE,Ctrl + Alt + N,",
            { "Notepad", "C:\\WINDOWS\\NOTEPAD.EXE", "Ctrl + Alt + N" } },
        AppValueCase { "Hand,/usr/bin/other,Win + H,", { "Hand", "/usr/bin/other", "Win + H" } },
        AppValueCase { "Short,", { "Short", "", "" } }, AppValueCase { "", { "", "", "" } },
        // Commas in the path, in the folder and in the name (title too).
        AppValueCase {
            "Tool,/opt/a,b/tool.exe,Ctrl + Alt + T,", { "Tool", "/opt/a,b/tool.exe", "Ctrl + Alt + T" } },
        AppValueCase {
            "My,app,/opt/x,y/My,App.exe,Win + 1,", { "My,app", "/opt/x,y/My,App.exe", "Win + 1" } },
        AppValueCase { ",lead,/t/,Lead.exe,Win + 2,", { ",lead", "/t/,Lead.exe", "Win + 2" } },
        // A comma as the hotkey's character.
        AppValueCase { "Tool,/opt/a,b/tool.exe,Ctrl + ,,", { "Tool", "/opt/a,b/tool.exe", "Ctrl + ," } },
        AppValueCase { "Tool,/opt/a,b/tool.exe,,,", { "Tool", "/opt/a,b/tool.exe", "," } },
        // An empty title: the path runs to the comma before the hotkey text.
        AppValueCase { ",/usr/bin/gimp,Ctrl + Alt + G,", { "", "/usr/bin/gimp", "Ctrl + Alt + G" } },
        AppValueCase { ",/opt/a,b/gimp,Win + G,", { "", "/opt/a,b/gimp", "Win + G" } },
        AppValueCase { ",/opt/a,b/gimp,Ctrl + ,,", { "", "/opt/a,b/gimp", "Ctrl + ," } },
        AppValueCase { ",,Win + X,", { "", "", "Win + X" } },
        // A title that is not the path's falls back to the comma list.
        AppValueCase { "Other,/opt/a,b/tool.exe,Win + 3,", { "Other", "/opt/a", "b/tool.exe" } },
        AppValueCase { "Long,/bin/long,Win + G,extra,more,", { "Long", "/bin/long", "Win + G" } }));

class LoadedAppRowTest : public testing::TestWithParam<const char*>
{
};

// A row as it loads is saved so that it loads again the same: titles that
// the program made from a path with commas included.
TEST_P(LoadedAppRowTest, SavedRowLoadsTheSame)
{
    const std::optional<AppRow> row = LoadedAppRow(GetParam());
    ASSERT_TRUE(row);
    const std::string saved = SavedAppValue(row->title, row->path, row->key);
    EXPECT_EQ(LoadedAppRow(saved), row) << saved;
}

INSTANTIATE_TEST_SUITE_P(Values, LoadedAppRowTest,
    testing::Values(
        // No folder: the title is the whole path.
        ",x,y,Win + 5,", ",x,y,,,", ",x,y,Ctrl + ,,", ",a,,b,Win + 6,",
        // A file name without a title of its own: the title is the file name.
        ",/opt/a,b/.c,d,Win + 7,", ",/opt/a,b/.x,Win + 8,",
        // A path ending in a folder separator: the title is the whole path.
        ",/opt/a,b/,Win + 9,",
        // Titles made from the file name.
        ",/opt/a,b/gimp,Win + G,", ",a,b/c,d,Win + 3,", "Tool,/opt/a,b/tool.exe,,,",
        // The comma list.
        "Other,/opt/a,b/tool.exe,Win + 3,", "Long,/bin/long,Win + G,extra,more,", "a,b,c"));

class AppListFileTest : public SettingsTest
{
protected:
    std::vector<Fields> saveAndLoad()
    {
        SettingsSaver saver(file, pages.all, autostart, messageBox);
        EXPECT_TRUE(saver.SaveAppSettings());
        EventLog loadLog;
        LoggedPageModels loaded(loadLog);
        RecordingHotkeys loadedHotkeys(loadLog);
        LoadSettings(file, loaded.all, loadedHotkeys, cdDrive, autostart);
        return loaded.appRows();
    }
};

// Every entry comes back as it was, commas, long paths and programs without
// an extension included, and a comma-free entry is written exactly as ever.
TEST_F(AppListFileTest, EntriesSurviveSaveAndReload)
{
    std::string deep = "/d";
    while (deep.size() < 600)
        deep += "/folder" + std::to_string(deep.size());
    const std::string longPath = deep + "/Deep.exe";
    ASSERT_GT(longPath.size(), 600u);
    pages.setAppRows({
        { "Notepad", "/win/NOTEPAD.EXE", "Ctrl + Alt + N" },
        { "My,app", "/opt/x,y/My,App.exe", "Win + 1" },
        { "Deep", longPath, "Ctrl + Alt + D" },
        { "Both,", "/a,b" + deep + "/Both,.exe", "Ctrl + ," },
        { ListTitleFromPath("/usr/bin/gimp"), "/usr/bin/gimp", "Ctrl + Alt + G" },
        { ListTitleFromPath("/opt/x,y/nano"), "/opt/x,y/nano", "Win + N" },
        { ListTitleFromPath("x,y"), "x,y", "Win + 5" },
        { "Later", "/usr/bin/later", "Win + L" },
    });
    EXPECT_EQ(saveAndLoad(), pages.appRows());
    EXPECT_NE(fileText().find("\n0=Notepad,/win/NOTEPAD.EXE,Ctrl + Alt + N,\n"), std::string::npos);
    EXPECT_NE(fileText().find("\n2=Deep," + longPath + ",Ctrl + Alt + D,\n"), std::string::npos);
}

// The fixed keys keep the profile functions' limit.
TEST_F(AppListFileTest, OnlyAppValuesAreReadWhole)
{
    const std::string longText(300, 'x');
    setFileText("[Timer]\n2=" + longText + "\n[App]\n0=" + longText + "\n");
    EXPECT_EQ(file.ReadSetting("Timer", 2).size(), 254u);
    EXPECT_EQ(file.ReadSetting("App", 0).size(), 254u);
    EXPECT_EQ(file.ReadWholeSetting("App", 0), longText);
}

} // namespace
