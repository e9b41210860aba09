/*
 * Checks that a path holding a control character is refused in the same way wherever it comes
 * from: by HoldsControlCharacter, by StorableFileChooser, which wraps a file dialog and a message
 * box, and by AppListEditor when it adds a pick or a found program. The parameterized cases pair
 * each path with whether it may be stored. A non-ASCII letter, spaces and brackets, and an empty
 * answer pass. Tabs, line breaks, escape, delete and the multi-byte control characters are
 * refused.
 */
#include "AppsFixture.h"

#include "apps/AppListEditor.h"
#include "apps/StorableFileChooser.h"
#include "platform/FileSystem.h"
#include "platform/fake/FakeFileChooser.h"
#include "platform/fake/FakeMessageBox.h"

#include <gtest/gtest.h>

namespace {

struct PathCase
{
    std::string path;
    bool storable;
};

class StorablePathTest : public testing::TestWithParam<PathCase>
{
};

// The same paths decide the search's walk and every file dialog's answer.
TEST_P(StorablePathTest, ControlCharactersAreRefusedWithAMessage)
{
    // The plain check and the chooser must agree on every case, since the search's walk and the
    // file dialogs share the same rule.
    EXPECT_EQ(HoldsControlCharacter(GetParam().path), !GetParam().storable);

    FakeFileChooser dialog;
    FakeMessageBox messages;
    StorableFileChooser chooser(dialog, messages);
    dialog.answer(GetParam().path);
    // A refused pick comes back as the empty text, the same answer a cancelled dialog gives, so
    // callers need no second way to tell it apart.
    EXPECT_EQ(chooser.chooseFile({ "Select A File To Open", "All Files (*.*)", false }),
        GetParam().storable ? GetParam().path : "");
    if (GetParam().storable) {
        EXPECT_TRUE(messages.shown().empty());
    } else {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, StorableFileChooser::RefusalText);
    }
    // Exactly one request shows that the chooser shows its message and gives up rather than
    // opening the dialog again.
    ASSERT_EQ(dialog.requests().size(), 1u);
    EXPECT_EQ(dialog.requests()[0].filterName, "All Files (*.*)");
}

INSTANTIATE_TEST_SUITE_P(Paths, StorablePathTest,
    testing::Values(PathCase { "/usr/bin/gimp", true }, PathCase { "", true },
        PathCase { "/home/ü/My App (1).exe", true },
        PathCase { "/opt/no\xc2\xa0"
                   "break",
            true },
        PathCase { "/opt/a\tb/tool", false }, PathCase { "/tmp/line\nbreak/Notepad.exe", false },
        PathCase { "/tmp/cr\r/x", false }, PathCase { "/tmp/\x1b[31mred/x", false },
        PathCase { "/tmp/del\x7f/x", false }, PathCase { "/tmp/next\xc2\x85line/x", false },
        PathCase { "/tmp/c1\xc2\x9f/x", false }));

TEST(StorablePathAddNewTest, ARefusedPickChangesNothing)
{
    AppListPage view;
    TextHotkeyTable hotkeys;
    ScriptedHotkeyPrompt prompt;
    FakeFileChooser dialog;
    FakeMessageBox messages;
    StorableFileChooser files(dialog, messages);
    int saves = 0;
    // The save callback counts each call and always reports success.
    AppListEditor editor(view.list, view.status, view.beep(), hotkeys, prompt, files, [&saves] { return ++saves > 0; });

    dialog.answer("/tmp/a\nb/Notepad.exe");
    prompt.answers.push_back("Win + N");
    editor.cmdAppAddNew_Click();
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(view.apps().empty());
    EXPECT_TRUE(hotkeys.entries.empty());
    // No preset was recorded, so AskHotkey never ran after the empty answer.
    EXPECT_TRUE(prompt.presets.empty()); // the hotkey dialog never opened
    EXPECT_EQ(saves, 0);

    // Found paths of that kind are passed over too.
    EXPECT_EQ(editor.addFoundPrograms({ "/tmp/a\nb/Notepad.exe", "/w/Notepad.exe" }), 1);
    ASSERT_EQ(view.apps().size(), 1u);
    EXPECT_EQ(view.apps()[0][1], "/w/Notepad.exe");
}

} // namespace
