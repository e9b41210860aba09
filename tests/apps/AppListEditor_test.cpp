#include "AppsFixture.h"

#include "apps/AppListEditor.h"
#include "hotkeys/HotkeySlots.h"
#include "platform/fake/FakeFileChooser.h"

#include <gtest/gtest.h>

namespace {

// The ten fixed hotkeys the loader registers before the applications.
const std::vector<std::string> FixedHotkeys { "Win + Q", "Ctrl + Alt + Z", "Ctrl + Alt + X", "Ctrl + Alt + L",
    "Ctrl + Alt + C", "Win + A", "Win + S", "Win + P", "Win + 2", "Win + 1" };

class AppListEditorTest : public testing::Test
{
protected:
    AppListEditorTest() { hotkeys.entries = FixedHotkeys; }

    void addNew(const std::string& path, const std::string& key)
    {
        files.answer(path);
        prompt.answers.push_back(key);
        editor.cmdAppAddNew_Click();
    }

    // Application n has the hotkey slot of application n, for every n and
    // no more.
    void expectInStep(const std::vector<std::string>& keysInForce) const
    {
        ASSERT_EQ(hotkeys.entries.size(), HotkeySlot::FirstApplication + keysInForce.size());
        ASSERT_EQ(view.apps().size(), keysInForce.size());
        for (size_t n = 0; n < keysInForce.size(); ++n)
            EXPECT_EQ(hotkeys.entries[size_t(HotkeySlot::application(int(n)))], keysInForce[n])
                << "application " << n;
    }

    AppListPage view;
    TextHotkeyTable hotkeys;
    ScriptedHotkeyPrompt prompt;
    FakeFileChooser files;
    int saves = 0;
    bool saveWorks = true;
    AppListEditor editor { view.list, view.status, view.beep(), hotkeys, prompt, files, [this] {
                              ++saves;
                              return saveWorks;
                          } };
};

TEST_F(AppListEditorTest, ListAndWatcherStayInStep)
{
    addNew("/usr/bin/Editor.bin", "Ctrl + Alt + E");
    addNew("/opt/mail/mail.exe", "Ctrl + Alt + B");
    addNew("/opt/view/VIEW.EXE", "Ctrl + Alt + V");
    EXPECT_EQ(
        view.status.text, "View is added to the list, changes will take affect the next time you start.");
    EXPECT_EQ(files.requests().back().filterName, "Executable Files (*.EXE)");
    EXPECT_EQ(
        view.apps()[2], (std::array<std::string, 3> { "View", "/opt/view/VIEW.EXE", "Ctrl + Alt + V" }));
    expectInStep({ "Ctrl + Alt + E", "Ctrl + Alt + B", "Ctrl + Alt + V" });
    EXPECT_EQ(view.list.selectedApp(), 2);
    EXPECT_EQ(saves, 3);

    // Remove the middle one: the third keeps its own program, under index 11.
    view.list.selectApp(1);
    editor.cmdAppRemove_Click();
    expectInStep({ "Ctrl + Alt + E", "Ctrl + Alt + V" });
    EXPECT_EQ(view.apps()[1][1], "/opt/view/VIEW.EXE");
    EXPECT_EQ(view.list.selectedApp(), 1);
    EXPECT_EQ(saves, 4);

    // Edit changes the list only; the watcher keeps the old text.
    prompt.answers.push_back("Ctrl + Alt + K");
    editor.cmdAppEdit_Click();
    EXPECT_EQ(prompt.presets.back(), "Ctrl + Alt + V");
    EXPECT_EQ(view.apps()[1][2], "Ctrl + Alt + K");
    EXPECT_EQ(view.keyBox(), "Ctrl + Alt + K");
    EXPECT_EQ(view.status.text, "Changes will take affect the next time you start.");
    EXPECT_EQ(hotkeys.entries[11], "Ctrl + Alt + V");
    EXPECT_EQ(saves, 5);

    // Remove all: the list and the application entries of the watcher empty.
    editor.cmdAppRemove_Click();
    editor.cmdAppRemove_Click();
    EXPECT_EQ(hotkeys.entries, FixedHotkeys);
    EXPECT_TRUE(view.apps().empty());
    EXPECT_EQ(view.list.selectedApp(), -1);
    EXPECT_EQ(view.keyBox(), "");
    EXPECT_EQ(view.pathBox(), "");
    EXPECT_EQ(saves, 7);
    editor.cmdAppRemove_Click();
    EXPECT_EQ(view.status.text, "Nothing else left to remove from the list.");
    EXPECT_EQ(saves, 7);
}

TEST_F(AppListEditorTest, CancelledDialogsChangeNothing)
{
    addNew("/bin/first.exe", "Win + F");
    const auto before = view.apps();
    view.status.text = "unchanged";

    editor.cmdAppAddNew_Click(); // file dialog cancelled
    EXPECT_EQ(prompt.shown, 1); // the hotkey dialog did not open
    addNew("/bin/second.exe", ""); // hotkey dialog cancelled
    EXPECT_EQ(prompt.presets.back(), "Win + F"); // preset from the selected one
    view.list.selectApp(0);
    view.status.text = "unchanged";
    addNew("/bin/third.exe", "");
    EXPECT_EQ(view.apps(), before);
    EXPECT_EQ(hotkeys.entries.size(), 11u);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(view.status.text, "unchanged");
}

TEST_F(AppListEditorTest, EditRefusesTheFirstAndDoesNothingWithoutSelection)
{
    editor.cmdAppEdit_Click(); // empty list
    EXPECT_EQ(prompt.shown, 0);
    EXPECT_EQ(view.beeps, 0);

    addNew("/bin/first.exe", "Win + F");
    view.list.selectApp(0);
    editor.cmdAppEdit_Click();
    EXPECT_EQ(view.status.text, "Can not edit first application.");
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(prompt.shown, 1); // only Add New's
    EXPECT_EQ(saves, 1);
}

// The dialog is not modal: the entry changed is the one selected when it
// closes, in every list, and never one that Edit refuses.
TEST_F(AppListEditorTest, EditChangesTheEntrySelectedWhenTheDialogCloses)
{
    addNew("/bin/a.exe", "Win + A");
    addNew("/bin/b.exe", "Win + B");
    addNew("/bin/c.exe", "Win + C");

    view.list.selectApp(2);
    prompt.whileOpen = [this] { view.list.selectApp(1); }; // B's hotkey pressed meanwhile
    prompt.answers.push_back("Win + K");
    editor.cmdAppEdit_Click();
    EXPECT_EQ(view.apps()[1][2], "Win + K");
    EXPECT_EQ(view.apps()[2][2], "Win + C");

    view.list.selectApp(2);
    prompt.whileOpen = [this] { view.list.selectApp(0); };
    prompt.answers.push_back("Win + J");
    editor.cmdAppEdit_Click();
    EXPECT_EQ(view.apps()[0][2], "Win + A");
    EXPECT_EQ(view.status.text, "Can not edit first application.");

    view.list.selectApp(2);
    prompt.whileOpen = [this] { editor.cmdAppRemove_Click(); };
    prompt.answers.push_back("Win + L");
    editor.cmdAppEdit_Click(); // Remove selected the new last entry, B
    EXPECT_EQ(view.apps().size(), 2u);
    EXPECT_EQ(view.apps()[1][2], "Win + L");
    EXPECT_EQ(hotkeys.entries.size(), 12u);
}

TEST_F(AppListEditorTest, FailedSaveKeepsTheChangeButReportsNoSuccess)
{
    saveWorks = false;
    addNew("/bin/tool.exe", "Win + T");
    EXPECT_EQ(view.apps().size(), 1u);
    EXPECT_EQ(hotkeys.entries.size(), 11u);
    EXPECT_EQ(view.status.text, "Tool"); // the selection's title, not the success text
}

// A program without an extension keeps its whole name, and a name that
// gives no title is listed as it stands, so no entry has an empty title.
TEST_F(AppListEditorTest, AddNewNeverListsAnEmptyTitle)
{
    addNew("/usr/bin/gimp", "Win + G");
    EXPECT_EQ(view.status.text, "Gimp is added to the list, changes will take affect the next time you start.");
    addNew("/usr/bin/vlc", "Win + V");
    addNew("/opt/.exe", "Win + E");
    ASSERT_EQ(view.apps().size(), 3u);
    EXPECT_EQ(view.apps()[0], (std::array<std::string, 3> { "Gimp", "/usr/bin/gimp", "Win + G" }));
    EXPECT_EQ(view.apps()[1][0], "Vlc");
    EXPECT_EQ(view.apps()[2][0], ".exe");
    expectInStep({ "Win + G", "Win + V", "Win + E" });
}

TEST_F(AppListEditorTest, FoundProgramsAreAddedOncePerTitle)
{
    addNew("/home/me/NOTEPAD.EXE", "Win + N");
    const int added = editor.addFoundPrograms(
        { "/w/notepad.exe", "/w/MSDEV.EXE", "/w/sub/msdev.exe", "/w/Winamp.exe", "/w/notepad2.exe" });
    EXPECT_EQ(added, 2);
    ASSERT_EQ(view.apps().size(), 3u);
    EXPECT_EQ(view.apps()[0], (std::array<std::string, 3> { "Notepad", "/home/me/NOTEPAD.EXE", "Win + N" }));
    EXPECT_EQ(view.apps()[1], (std::array<std::string, 3> { "Msdev", "/w/MSDEV.EXE", "Ctrl + Alt + L" }));
    EXPECT_EQ(view.apps()[2], (std::array<std::string, 3> { "Winamp", "/w/Winamp.exe", "Ctrl + Alt + W" }));
    expectInStep({ "Win + N", "Ctrl + Alt + L", "Ctrl + Alt + W" });
    EXPECT_EQ(saves, 2);

    EXPECT_EQ(editor.addFoundPrograms({}), 0);
    EXPECT_EQ(saves, 3); // rewritten as it was
}

} // namespace
