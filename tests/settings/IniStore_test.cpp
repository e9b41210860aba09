/*
 * Checks when IniStore, behind ClassIni, goes back to the file and what it leaves on disk.
 * FakeAtomicFile counts reads, can hold a file's stamp while its text changes, and can refuse
 * reads or replacements. Each test drives ClassIni's Text and SetText, then inspects the fake's
 * read count or file contents.
 */
#include "platform/fake/FakeAtomicFile.h"
#include "settings/ClassIni.h"
#include "settings/IniStore.h"

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order and each takes the one above it by reference, so m_files,
// m_store and m_ini must stay in this order.
class IniStoreTest : public testing::Test
{
protected:
    IniStoreTest() { m_ini.Create("/cfg/Tallowick.ini"); }

    FakeAtomicFile m_files;
    IniStore m_store { m_files };
    ClassIni m_ini { m_store };
};

TEST_F(IniStoreTest, UnchangedFileIsReadOnce)
{
    m_files.setFile("/cfg/Tallowick.ini", "[A]\n0=x\n1=y\n");
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(m_ini.Text("A", i % 2 ? "1" : "0"), i % 2 ? "y" : "x");
    EXPECT_EQ(m_files.reads(), 1);
    // New text given through setFile must be seen on the next lookup, at the cost of exactly one
    // more read.
    m_files.setFile("/cfg/Tallowick.ini", "[A]\n0=z\n");
    EXPECT_EQ(m_ini.Text("A", "0"), "z");
    EXPECT_EQ(m_files.reads(), 2);
}

TEST_F(IniStoreTest, OwnWriteNeedsNoReadAfterwards)
{
    EXPECT_TRUE(m_ini.SetText("A", "0", "x"));
    const int reads = m_files.reads();
    EXPECT_EQ(m_ini.Text("A", "0"), "x");
    EXPECT_EQ(m_files.reads(), reads);
}

TEST_F(IniStoreTest, RecentFileIsComparedByContent)
{
    // While the fake reports the file as not settled, a replacement that keeps the old stamp must
    // still be noticed.
    m_files.setSettled(false);
    m_files.setFile("/cfg/Tallowick.ini", "[A]\n0=1\n");
    EXPECT_EQ(m_ini.Text("A", "0"), "1");
    m_files.setFileKeepingStamp("/cfg/Tallowick.ini", "[A]\n0=2\n");
    EXPECT_EQ(m_ini.Text("A", "0"), "2");
}

TEST_F(IniStoreTest, UnreadableFileIsNeverOverwritten)
{
    m_files.setFile("/cfg/Tallowick.ini", "[A]\n0=1\n");
    m_files.setUnreadable("/cfg/Tallowick.ini");
    EXPECT_EQ(m_ini.Text("A", "0"), "");
    EXPECT_FALSE(m_ini.SetText("A", "1", "2"));
    EXPECT_EQ(m_files.file("/cfg/Tallowick.ini"), "[A]\n0=1\n");
}

TEST_F(IniStoreTest, FailedReplaceLeavesReadsOnTheOldFile)
{
    m_files.setFile("/cfg/Tallowick.ini", "[A]\n0=1\n");
    m_files.setReadOnly(true);
    EXPECT_FALSE(m_ini.SetText("A", "0", "2"));
    EXPECT_EQ(m_ini.Text("A", "0"), "1");
    m_files.setReadOnly(false);
    EXPECT_TRUE(m_ini.SetText("A", "0", "2"));
    EXPECT_EQ(m_files.file("/cfg/Tallowick.ini"), "[A]\n0=2\n");
}

TEST_F(IniStoreTest, FilesAreKeptApart)
{
    ClassIni other(m_store);
    other.Create("/cfg/Other.ini");
    EXPECT_TRUE(m_ini.SetText("A", "0", "mine"));
    EXPECT_TRUE(other.SetText("A", "0", "theirs"));
    EXPECT_EQ(m_ini.Text("A", "0"), "mine");
    EXPECT_EQ(other.Text("A", "0"), "theirs");
}

} // namespace
