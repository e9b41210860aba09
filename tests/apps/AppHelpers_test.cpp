/*
 * Tests the program-title helpers, the known-program hotkeys, file picking and program starting.
 * The chooser and launcher are fakes that record their requests. The title cases are one
 * parameterized suite, and the known-program test tries each name in three spellings and three
 * near names. The starter test builds real files in a temporary folder whose name holds a space, a
 * semicolon and $( ). That name must reach the recorded start unchanged, as must the document
 * passed to xdg-open.
 */
#include "apps/DesktopProgramStarter.h"
#include "apps/KnownPrograms.h"
#include "apps/PickFile.h"
#include "apps/ProgramTitle.h"
#include "platform/fake/FakeFileChooser.h"
#include "platform/fake/FakeProcessLauncher.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace {

// One path and the title expected from it.
struct TitleCase
{
    const char* path;
    const char* title;
};

class ProgramTitleFromPathTest : public testing::TestWithParam<TitleCase>
{
};

TEST_P(ProgramTitleFromPathTest, GivesTheDisplayName)
{
    EXPECT_EQ(ProgramTitleFromPath(GetParam().path), GetParam().title);
}

// The cases expect the first letter upper case and the rest lower case ("MY APP" gives "My app",
// "ÜBER" gives "Über"). An extension is cut when it is short and not all digits: ".1a", ".run",
// ".sh", ".gz" and ".ü" go, while ".11", ".1", ".bundle", a lone dot and ".a,b" stay. A name with
// no directory part, an empty file name or a name that is only an extension gives "".
INSTANTIATE_TEST_SUITE_P(Paths, ProgramTitleFromPathTest,
    testing::Values(TitleCase { "C:\\WINDOWS\\NOTEPAD.EXE", "Notepad" },
        TitleCase { "D:\\Program Files\\Winamp\\winamp.exe", "Winamp" },
        TitleCase { "C:/Tools/MY APP.EXE", "My app" }, TitleCase { "NOTEPAD.EXE", "" },
        // Names without an extension keep every character.
        TitleCase { "/usr/bin/firefox", "Firefox" }, TitleCase { "/usr/bin/vlc", "Vlc" },
        TitleCase { "/usr/bin/gimp", "Gimp" }, TitleCase { "/usr/bin/nano", "Nano" },
        TitleCase { "/usr/bin/htop", "Htop" }, TitleCase { "/usr/bin/kate", "Kate" },
        TitleCase { "/usr/bin/less", "Less" }, TitleCase { "/x", "X" },
        // A version number is no extension; one of five characters neither.
        TitleCase { "/usr/bin/python3.11", "Python3.11" }, TitleCase { "/usr/lib/libz.so.1", "Libz.so.1" },
        TitleCase { "/opt/app.bundle", "App.bundle" }, TitleCase { "/opt/tool.1a", "Tool" },
        TitleCase { "/opt/tools/editor.run", "Editor" }, TitleCase { "/a.sh", "A" },
        TitleCase { "/srv/archive.tar.gz", "Archive.tar" }, TitleCase { "/opt/x.", "X." }, TitleCase { "/opt/x.a,b", "X.a,b" },
        TitleCase { "/ab.exe", "Ab" }, TitleCase { "/.exe", "" }, TitleCase { "/usr/bin/", "" },
        TitleCase { "", "" }, TitleCase { "/home/ü/ÜBER.EXE", "Über" }, TitleCase { "/home/ü/öl.ü", "Öl" }));

// A list entry's title is never empty: where the title is, the file name
// stands in, and the whole path where there is no file name either.
TEST(ListTitleFromPathTest, FallsBackToTheFileNameThenThePath)
{
    EXPECT_EQ(ListTitleFromPath("/usr/bin/gimp"), "Gimp");
    EXPECT_EQ(ListTitleFromPath("C:\\WINDOWS\\NOTEPAD.EXE"), "Notepad");
    // Without a directory part the title is empty, so the whole path stands in.
    EXPECT_EQ(ListTitleFromPath("NOTEPAD.EXE"), "NOTEPAD.EXE");
    EXPECT_EQ(ListTitleFromPath("/opt/.exe"), ".exe");
    // A trailing slash leaves no file name, so the whole path is the title.
    EXPECT_EQ(ListTitleFromPath("/usr/bin/"), "/usr/bin/");
}

// The search's titles still come out exactly: every known program in any
// letter case of its file name, and no near name.
TEST(KnownProgramTitlesTest, MatchTheFourteenProgramsExactly)
{
    // Each of the fourteen pairs is a file base name and the hotkey its title must map to.
    const std::vector<std::pair<std::string, std::string>> known { { "notepad", "Ctrl + Alt + N" },
        { "vb6", "Ctrl + Alt + B" }, { "winamp", "Ctrl + Alt + W" }, { "iexplore", "Ctrl + Alt + I" },
        { "winword", "Ctrl + Alt + O" }, { "frontpg", "Ctrl + Alt + F" }, { "acdsee32", "Ctrl + Alt + A" },
        { "corbelin", "Ctrl + Alt + D" }, { "pellory", "Ctrl + Alt + M" }, { "sndvol32", "Ctrl + Alt + V" },
        { "quarnet", "Ctrl + Alt + P" }, { "psp", "Ctrl + Alt + G" }, { "sthvcd", "Ctrl + Alt + S" },
        { "msdev", "Ctrl + Alt + L" } };
    for (const auto& [name, hotkey] : known) {
        const std::string upper = QString::fromStdString(name).toUpper().toStdString();
        // The three spellings are lower case with slashes, upper case with backslashes, and a
        // mixed-case extension.
        for (const std::string& path :
            { "/w/" + name + ".exe", "C:\\W\\" + upper + ".EXE", "/w/" + upper + ".eXe" })
            EXPECT_EQ(KnownProgramHotkey(ProgramTitleFromPath(path)), hotkey) << path;
        // A trailing digit, an extra ".bak" and a leading "x" all change the title, so none of
        // them may match.
        for (const std::string& path :
            { "/w/" + name + "2.exe", "/w/" + name + ".exe.bak", "/w/x" + name + ".exe" })
            EXPECT_EQ(KnownProgramHotkey(ProgramTitleFromPath(path)), std::nullopt) << path;
    }
}

TEST(PickFileTest, AsksForExecutablesOrAllFilesAndTrimsTheAnswer)
{
    FakeFileChooser chooser;
    // Only one answer is queued, with blanks around it that PickFile must trim.
    chooser.answer("  /usr/bin/tool  ");
    EXPECT_EQ(PickFile(chooser, false), "/usr/bin/tool");
    // With no answer left, the fake acts as a cancelled dialog.
    EXPECT_EQ(PickFile(chooser, true), ""); // cancelled
    ASSERT_EQ(chooser.requests().size(), 2u);
    // A false second argument asks for executables, a true one for all files, as the two recorded
    // requests show.
    EXPECT_EQ(chooser.requests()[0].title, "Select A File To Open");
    EXPECT_EQ(chooser.requests()[0].filterName, "Executable Files (*.EXE)");
    EXPECT_TRUE(chooser.requests()[0].executablesOnly);
    EXPECT_EQ(chooser.requests()[1].filterName, "All Files (*.*)");
    EXPECT_FALSE(chooser.requests()[1].executablesOnly);
}

TEST(DesktopProgramStarterTest, StartsProgramsDirectlyAndOpensOtherFiles)
{
    QTemporaryDir dir;
    // Shell characters in the folder name check that paths are passed as they are.
    const std::filesystem::path folder = dir.path().toStdString() + "/a dir; $(x)";
    std::filesystem::create_directory(folder);
    const std::string program = (folder / "tool").string();
    const std::string document = (folder / "notes.txt").string();
    std::ofstream(program) << "#!/bin/sh\n";
    // owner_all makes the script executable, so it counts as a program and not a document.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    std::ofstream(document) << "text\n";

    FakeProcessLauncher launcher;
    DesktopProgramStarter starter(launcher);
    starter.startProgram(program);
    starter.startProgram(document);
    // A missing file and an empty path start nothing, which leaves exactly two recorded starts.
    starter.startProgram((folder / "missing").string());
    starter.startProgram("");

    ASSERT_EQ(launcher.starts().size(), 2u);
    EXPECT_EQ(launcher.starts()[0].program, program);
    EXPECT_TRUE(launcher.starts()[0].arguments.empty());
    EXPECT_EQ(launcher.starts()[0].workingDirectory, ""); // this program's own
    // A document is opened through xdg-open, with its path as the only argument.
    EXPECT_EQ(launcher.starts()[1].program, "xdg-open");
    EXPECT_EQ(launcher.starts()[1].arguments, std::vector<std::string> { document });
}

} // namespace
