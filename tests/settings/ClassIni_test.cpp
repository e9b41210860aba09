/*
 * Tests ClassIni, the section and key text store that works on top of IniStore and the platform
 * AtomicFile. The fixture builds the directory, path, AtomicFile, store and ClassIni in
 * declaration order, each using the one before, and SetUp binds the ClassIni to the path with
 * Create. The cases check the exact file text after writes, case-insensitive section names, empty
 * values, 16-bit numeric data, all-or-nothing batches, reading changes made outside, and failed
 * writes that report false and leave the file unchanged.
 */
#include "IniTempDirFixture.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformFactory.h"
#include "settings/ClassIni.h"
#include "settings/IniStore.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

class ClassIniTest : public testing::Test
{
protected:
    void SetUp() override { m_ini.Create(m_path); }

    IniTempDir m_dir;
    std::string m_path = m_dir.file("Tallowick.ini");
    std::unique_ptr<AtomicFile> m_files = createPlatformFactory()->createAtomicFile();
    IniStore m_store { *m_files };
    ClassIni m_ini { m_store };
};

TEST_F(ClassIniTest, NewFileGrowsSectionBySection)
{
    // A missing file or section reads as an empty string.
    EXPECT_EQ(m_ini.Text("Misc", "7"), "");
    EXPECT_FALSE(fs::exists(m_path)) << "reading never creates the file";
    EXPECT_TRUE(m_ini.SetText("VolumeControl", "0", "Win + 2"));
    EXPECT_TRUE(m_ini.SetText("VolumeControl", "1", "Win + 1"));
    EXPECT_TRUE(m_ini.SetText("Shutdown", "0", "Ctrl + Alt + Z"));
    EXPECT_TRUE(m_ini.SetText("VolumeControl", "2", "5"));
    // Sections stay in the order they were first written; key 2 joins the VolumeControl section
    // instead of following Shutdown.
    EXPECT_EQ(IniTempDir::read(m_path),
        "[VolumeControl]\n0=Win + 2\n1=Win + 1\n2=5\n[Shutdown]\n0=Ctrl + Alt + Z\n");
    // Section names are looked up without regard to case.
    EXPECT_EQ(m_ini.Text("volumecontrol", "1"), "Win + 1");
}

TEST_F(ClassIniTest, EmptyTextKeepsTheKeyAndReadsAsMissing)
{
    EXPECT_TRUE(m_ini.SetText("App", "0", "Notepad,/usr/bin/notepad,Ctrl + Alt + N,"));
    // An empty value keeps its "0=" line, yet Text gives "" and Data gives -1, as for a missing
    // key.
    EXPECT_TRUE(m_ini.SetText("App", "0", ""));
    EXPECT_EQ(m_ini.Text("App", "0"), "");
    EXPECT_EQ(m_ini.Data("App", "0"), -1);
    EXPECT_EQ(IniTempDir::read(m_path), "[App]\n0=\n");
}

TEST_F(ClassIniTest, DataWritesDecimalTextAndRefusesWhatDoesNotFitSixteenBits)
{
    // The 16-bit bounds -32768 and 32767 round trip; one step beyond either, written as text,
    // makes Data throw overflow_error rather than wrap.
    EXPECT_TRUE(m_ini.SetData("Timer", "1", -32768));
    EXPECT_TRUE(m_ini.SetData("Timer", "2", 32767));
    EXPECT_EQ(IniTempDir::read(m_path), "[Timer]\n1=-32768\n2=32767\n");
    EXPECT_EQ(m_ini.Data("Timer", "1"), -32768);
    EXPECT_EQ(m_ini.Data("Timer", "2"), 32767);
    EXPECT_TRUE(m_ini.SetText("Timer", "1", "32768"));
    EXPECT_THROW(m_ini.Data("Timer", "1"), std::overflow_error);
    EXPECT_TRUE(m_ini.SetText("Timer", "1", "-32769"));
    EXPECT_THROW(m_ini.Data("Timer", "1"), std::overflow_error);
}

TEST_F(ClassIniTest, SetTextsWritesAllOrNothing)
{
    IniTempDir::write(m_path, "[App]\n0=a\n");
    // An empty value in a batch is still written as a key.
    EXPECT_TRUE(m_ini.SetTexts({ { "App", "0", "x" }, { "App", "1", "y" }, { "App", "2", "" } }));
    EXPECT_EQ(IniTempDir::read(m_path), "[App]\n0=x\n1=y\n2=\n");
    // A newline in one value fails the whole batch, so key 0 keeps "x" even though its write came
    // first.
    EXPECT_FALSE(m_ini.SetTexts({ { "App", "0", "z" }, { "App", "1", "bad\nline" } }));
    EXPECT_EQ(IniTempDir::read(m_path), "[App]\n0=x\n1=y\n2=\n");
    EXPECT_EQ(m_ini.Text("App", "0"), "x");
}

TEST_F(ClassIniTest, SeesChangesMadeByOthers)
{
    // Each read sees the file as it is now, whether another ClassIni over the same store or
    // something else changed it, or removed it.
    IniTempDir::write(m_path, "[A]\n0=one\n");
    EXPECT_EQ(m_ini.Text("A", "0"), "one");
    IniTempDir::write(m_path, "[A]\n0=two\n");
    EXPECT_EQ(m_ini.Text("A", "0"), "two");
    ClassIni other(m_store);
    other.Create(m_path);
    EXPECT_TRUE(other.SetText("A", "0", "six"));
    EXPECT_EQ(m_ini.Text("A", "0"), "six");
    fs::remove(m_path);
    EXPECT_EQ(m_ini.Text("A", "0"), "");
}

TEST_F(ClassIniTest, FailedWritesReportFalseAndChangeNothing)
{
    IniTempDir::write(m_path, "[A]\n0=one\n");
    // A file that only its owner can read is refused and stays unchanged.
    fs::permissions(m_path, fs::perms::owner_read);
    EXPECT_FALSE(m_ini.SetText("A", "0", "two")) << "read-only file";
    EXPECT_EQ(IniTempDir::read(m_path), "[A]\n0=one\n");

    fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write);
    // A directory without write permission also refuses the write, and reading still gives the old
    // value.
    fs::permissions(m_dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(m_ini.SetText("A", "0", "two")) << "read-only directory";
    EXPECT_EQ(m_ini.Text("A", "0"), "one");
    fs::permissions(m_dir.path(), fs::perms::owner_all);

    ClassIni nowhere(m_store);
    // A missing parent directory fails the write, and reading gives an empty string.
    nowhere.Create(m_dir.file("missing/Tallowick.ini"));
    EXPECT_FALSE(nowhere.SetText("A", "0", "two")) << "missing directory";
    EXPECT_EQ(nowhere.Text("A", "0"), "");

    // With a directory in the file's place, reading gives an empty string, writing fails, and the
    // directory is left as it was.
    fs::create_directory(m_dir.file("folder"));
    ClassIni folder(m_store);
    folder.Create(m_dir.file("folder"));
    EXPECT_EQ(folder.Text("A", "0"), "");
    EXPECT_FALSE(folder.SetText("A", "0", "two")) << "a directory in the file's place";
    EXPECT_TRUE(fs::is_directory(m_dir.file("folder")));
}

} // namespace
