#include "platform/AtomicFile.h"
#include "settings/ClassIni.h"
#include "settings/IniStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

class ClassIniTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path()
            / ("tallowick-classini-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_ini.Create(path());
    }
    void TearDown() override
    {
        std::filesystem::permissions(
            m_dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(m_dir);
    }
    std::string path() const { return (m_dir / "Tallowick.ini").string(); }
    std::string fileText() const
    {
        std::ifstream in(path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeFile(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }

    std::filesystem::path m_dir;
    std::unique_ptr<AtomicFile> m_files = createAtomicFile();
    IniStore m_store { *m_files };
    ClassIni m_ini { m_store };
};

TEST_F(ClassIniTest, WritesANewFileAndReadsItBack)
{
    EXPECT_EQ(m_ini.Text("Misc", "7"), "");
    EXPECT_TRUE(m_ini.SetText("VolumeControl", "0", "Win + 2"));
    EXPECT_TRUE(m_ini.SetText("VolumeControl", "1", "Win + 1"));
    EXPECT_TRUE(m_ini.SetText("Shutdown", "0", "Ctrl + Alt + Z"));
    EXPECT_EQ(fileText(), "[VolumeControl]\n0=Win + 2\n1=Win + 1\n[Shutdown]\n0=Ctrl + Alt + Z\n");
    EXPECT_EQ(m_ini.Text("volumecontrol", "1"), "Win + 1");
    EXPECT_EQ(m_ini.Data("VolumeControl", "0"), 0);
    EXPECT_EQ(m_ini.Data("VolumeControl", "9"), -1);
}

TEST_F(ClassIniTest, DataWritesDecimalTextAndRefusesWhatDoesNotFitSixteenBits)
{
    EXPECT_TRUE(m_ini.SetData("Timer", "1", -32768));
    EXPECT_EQ(m_ini.Text("Timer", "1"), "-32768");
    EXPECT_EQ(m_ini.Data("Timer", "1"), -32768);
    EXPECT_TRUE(m_ini.SetText("Timer", "1", "32768"));
    EXPECT_THROW(m_ini.Data("Timer", "1"), std::overflow_error);
}

TEST_F(ClassIniTest, SeesChangesMadeByOthers)
{
    writeFile("[A]\n0=one\n");
    EXPECT_EQ(m_ini.Text("A", "0"), "one");
    writeFile("[A]\n0=two\n");
    EXPECT_EQ(m_ini.Text("A", "0"), "two");
}

TEST_F(ClassIniTest, ReadOnlyFileOrDirectoryFailsTheWrite)
{
    writeFile("[A]\n0=one\n");
    std::filesystem::permissions(path(), std::filesystem::perms::owner_read);
    EXPECT_FALSE(m_ini.SetText("A", "0", "two"));
    EXPECT_EQ(fileText(), "[A]\n0=one\n");

    std::filesystem::permissions(
        path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::permissions(
        m_dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(m_ini.SetText("A", "0", "two"));
    EXPECT_EQ(m_ini.Text("A", "0"), "one");
}

} // namespace
