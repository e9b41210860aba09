#include "apps/DesktopProgramStarter.h"
#include "apps/PickFile.h"
#include "apps/ProgramTitle.h"
#include "platform/fake/FakeFileChooser.h"
#include "platform/fake/FakeProcessLauncher.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace {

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

INSTANTIATE_TEST_SUITE_P(Paths, ProgramTitleFromPathTest,
    testing::Values(TitleCase { "C:\\WINDOWS\\NOTEPAD.EXE", "Notepad" },
        TitleCase { "D:\\Program Files\\Winamp\\winamp.exe", "Winamp" },
        TitleCase { "C:/Tools/MY APP.EXE", "My app" }, TitleCase { "NOTEPAD.EXE", "" },
        TitleCase { "/usr/bin/vlc", "Bin" }, // the last four characters go whatever they are
        TitleCase { "/opt/tools/editor.run", "Editor" }, TitleCase { "/a.sh", "" },
        TitleCase { "/ab.exe", "Ab" }, TitleCase { "/.exe", "" }, TitleCase { "", "" },
        TitleCase { "/home/ü/ÜBER.EXE", "Über" }));

TEST(PickFileTest, AsksForExecutablesOrAllFilesAndTrimsTheAnswer)
{
    FakeFileChooser chooser;
    chooser.answer("  /usr/bin/tool  ");
    EXPECT_EQ(PickFile(chooser, false), "/usr/bin/tool");
    EXPECT_EQ(PickFile(chooser, true), ""); // cancelled
    ASSERT_EQ(chooser.requests().size(), 2u);
    EXPECT_EQ(chooser.requests()[0].title, "Select A File To Open");
    EXPECT_EQ(chooser.requests()[0].filterName, "Executable Files (*.EXE)");
    EXPECT_TRUE(chooser.requests()[0].executablesOnly);
    EXPECT_EQ(chooser.requests()[1].filterName, "All Files (*.*)");
    EXPECT_FALSE(chooser.requests()[1].executablesOnly);
}

TEST(DesktopProgramStarterTest, StartsProgramsDirectlyAndOpensOtherFiles)
{
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString() + "/a dir; $(x)";
    std::filesystem::create_directory(folder);
    const std::string program = (folder / "tool").string();
    const std::string document = (folder / "notes.txt").string();
    std::ofstream(program) << "#!/bin/sh\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    std::ofstream(document) << "text\n";

    FakeProcessLauncher launcher;
    DesktopProgramStarter starter(launcher);
    starter.startProgram(program);
    starter.startProgram(document);
    starter.startProgram((folder / "missing").string());
    starter.startProgram("");

    ASSERT_EQ(launcher.starts().size(), 2u);
    EXPECT_EQ(launcher.starts()[0].program, program);
    EXPECT_TRUE(launcher.starts()[0].arguments.empty());
    EXPECT_EQ(launcher.starts()[0].workingDirectory, folder.string());
    EXPECT_EQ(launcher.starts()[1].program, "xdg-open");
    EXPECT_EQ(launcher.starts()[1].arguments, std::vector<std::string> { document });
}

} // namespace
