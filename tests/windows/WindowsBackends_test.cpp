// The Windows backends against the real system calls, in a folder and a
// registry key of the test's own.
#include "platform/windows/MutexSingleInstance.h"
#include "platform/windows/RegisterHotKeyProbe.h"
#include "platform/windows/RunKeyAutostart.h"
#include "platform/windows/WindowsAtomicFile.h"
#include "platform/windows/WindowsText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <windows.h>

namespace {

// Reads the whole file as raw bytes. The UTF-8 path is widened so non-ASCII paths open. A file
// that cannot be opened reads as an empty string.
std::string bytesOf(const std::string& path)
{
    std::ifstream in(WideFromUtf8(path).c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binary mode writes "\r\n" unchanged; text mode would turn it into "\r\r\n". Any existing file is
// truncated.
void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(WideFromUtf8(path).c_str(), std::ios::binary);
    out << bytes;
}

// Each test gets a fresh temporary folder, which is deleted with everything in it when the fixture
// ends.
class WindowsAtomicFileTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    // This relies on folder being declared, and so constructed, before path.
    std::string path
        = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Tallowick.ini"))).toStdString();
    WindowsAtomicFile files;
};

TEST_F(WindowsAtomicFileTest, ReplaceMakesAndReplacesTheWholeFile)
{
    EXPECT_EQ(files.read(path).status, AtomicFile::ReadStatus::Missing);
    const auto made = files.replace(path, "[General]\r\nA=1\r\n");
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(bytesOf(path), "[General]\r\nA=1\r\n");
    const auto replaced = files.replace(path, "[General]\r\nA=22\r\n");
    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(bytesOf(path), "[General]\r\nA=22\r\n");
    // Every replace gives a new stamp, and stamp() and read() both report the last one.
    EXPECT_NE(made->stamp, replaced->stamp);
    EXPECT_EQ(files.stamp(path), replaced->stamp);
    const AtomicFile::Content content = files.read(path);
    EXPECT_EQ(content.status, AtomicFile::ReadStatus::Ok);
    EXPECT_EQ(content.bytes, "[General]\r\nA=22\r\n");
    EXPECT_EQ(content.state.stamp, replaced->stamp);
    // Nothing of the replacements is left beside the file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Tallowick.ini" });
}

TEST_F(WindowsAtomicFileTest, AReadOnlyFileStaysAsItWas)
{
    writeBytes(path, "[General]\r\nA=1\r\n");
    // With the read-only attribute set, replace must fail and leave the old bytes.
    ASSERT_TRUE(SetFileAttributesW(WideFromUtf8(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(files.replace(path, "changed").has_value());
    EXPECT_EQ(bytesOf(path), "[General]\r\nA=1\r\n");
    // The attribute is cleared so the temporary folder can delete the file.
    SetFileAttributesW(WideFromUtf8(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsAtomicFileTest, ReadsAnsiAsUtf8AndKeepsUtf8AndUtf16)
{
    // Each case gives the bytes on disk and what read must return. A single non-ASCII byte comes
    // back as its two-byte UTF-8 form, UTF-8 stays as it is, and bytes that start with a UTF-16
    // byte order mark come back unchanged.
    const struct
    {
        std::string bytes;
        std::string read;
    } cases[] = {
        { "Title=K\xE4se\r\n", "Title=K\xC3\xA4se\r\n" },
        { "Title=K\xC3\xA4se\r\n", "Title=K\xC3\xA4se\r\n" },
        { std::string("\xFF\xFE=\0\xE4\0", 6), std::string("\xFF\xFE=\0\xE4\0", 6) },
    };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        EXPECT_EQ(files.read(path).bytes, c.read) << c.read;
    }
}

TEST_F(WindowsAtomicFileTest, LimitsFoldersAndLeftovers)
{
    writeBytes(path, std::string(100, 'x'));
    // The size limit is inclusive: a 100-byte file fails with a limit of 99 and reads with a limit
    // of 100.
    EXPECT_EQ(files.read(path, 99).status, AtomicFile::ReadStatus::Failed);
    EXPECT_EQ(files.read(path, 100).status, AtomicFile::ReadStatus::Ok);
    // A folder reads as Failed, not Missing.
    EXPECT_EQ(files.read(folder.path().toStdString()).status, AtomicFile::ReadStatus::Failed);

    // removeLeftovers deletes a leftover whose middle part is a number and keeps one with other
    // text there.
    const std::string leftover = folder.filePath(QStringLiteral(".Tallowick.ini.12345.tmp")).toStdString();
    const std::string other = folder.filePath(QStringLiteral(".Tallowick.ini.notes.tmp")).toStdString();
    writeBytes(leftover, "half");
    writeBytes(other, "keep");
    files.removeLeftovers(path);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(leftover)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(other)));

    // remove reports success both when it deletes the file and when the file is already gone.
    EXPECT_TRUE(files.remove(path));
    EXPECT_TRUE(files.remove(path));
    EXPECT_EQ(files.read(path).status, AtomicFile::ReadStatus::Missing);
}

TEST(MutexSingleInstanceTest, OneClaimPerNameUntilItsHolderEnds)
{
    // The process id keeps the name apart from other runs at the same time.
    const std::wstring name = L"Tallowick-test-" + std::to_wstring(GetCurrentProcessId());
    auto first = std::make_unique<MutexSingleInstance>(name);
    EXPECT_TRUE(first->claim());
    EXPECT_TRUE(first->held());
    MutexSingleInstance second(name);
    // Inside the same process, a second object cannot claim a name that is held.
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.held());
    // Destroying the holder releases the name, so a new claim succeeds.
    first.reset();
    MutexSingleInstance third(name);
    EXPECT_TRUE(third.claim());
}

TEST(RegisterHotKeyProbeTest, SeesACombinationAnotherThreadRegistered)
{
    RegisterHotKeyProbe probe;
    // Nobody holds Ctrl+Alt+Shift+J here, so the probe reports it free.
    EXPECT_FALSE(probe.heldByAnotherProgram(true, true, true, false, 'J'));
    // The probe released it at once: registering it again works.
    std::promise<void> registered;
    std::promise<void> done;
    // The holder registers the combination for its own thread. The main thread waits for
    // registered before probing, and the holder waits for done before it unregisters, so the
    // probes always run while the combination is held.
    std::thread holder([&] {
        EXPECT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT | MOD_SHIFT | MOD_NOREPEAT, 'J'));
        registered.set_value();
        done.get_future().wait();
        UnregisterHotKey(nullptr, 1);
    });
    registered.get_future().wait();
    EXPECT_TRUE(probe.heldByAnotherProgram(true, true, true, false, 'J'));
    // Dropping one of the modifiers gives a combination that nobody holds.
    EXPECT_FALSE(probe.heldByAnotherProgram(true, true, false, false, 'J'));
    done.set_value();
    holder.join();
}

// HKEY_CURRENT_USER is pointed at a key of the test's own, so the user's
// Run key is never touched.
class RunKeyAutostartTest : public ::testing::Test
{
protected:
    // Creates a per-process key under the real HKEY_CURRENT_USER and then overrides the predefined
    // handle with it. Code under test that writes below HKEY_CURRENT_USER then lands inside this
    // key.
    void SetUp() override
    {
        const std::wstring name = L"Software\\TallowickTest" + std::to_wstring(GetCurrentProcessId());
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &m_private, nullptr),
            ERROR_SUCCESS);
        // The name is kept only once the key exists.
        m_name = name;
        ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, m_private), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        // The override is lifted first so that the delete below addresses the real
        // HKEY_CURRENT_USER, where the private key lives.
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(m_private);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_name.c_str());
    }
    // Reads the Run value through the private handle itself. It returns nothing when the value is
    // absent or is not a string. size is in bytes, as RegGetValueW expects.
    std::optional<std::wstring> runValue() const
    {
        wchar_t value[1024] {};
        DWORD size = sizeof(value);
        if (RegGetValueW(m_private, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Tallowick",
                RRF_RT_REG_SZ, nullptr, value, &size)
            != ERROR_SUCCESS)
            return std::nullopt;
        return std::wstring(value);
    }

    HKEY m_private = nullptr;
    std::wstring m_name;
};

TEST_F(RunKeyAutostartTest, TheRunValueHoldsTheQuotedPathAndGoes)
{
    RunKeyAutostart autostart("C:\\Program Files\\Tallowick\\tallowick.exe");
    autostart.SetRunAtStartup(true);
    // A path with spaces is stored inside double quotes.
    EXPECT_EQ(runValue(), std::wstring(L"\"C:\\Program Files\\Tallowick\\tallowick.exe\""));
    autostart.SetRunAtStartup(false);
    EXPECT_EQ(runValue(), std::nullopt);
    // Removing what is not there changes nothing.
    autostart.SetRunAtStartup(false);
    EXPECT_EQ(runValue(), std::nullopt);
}

TEST(RunningProgramPathTest, IsTheTestProgramItself)
{
    // RunningProgramPath is expected to name this test executable, and that file must exist.
    const std::string path = RunningProgramPath();
    EXPECT_NE(path.find("tests_windows"), std::string::npos) << path;
    EXPECT_NE(GetFileAttributesW(WideFromUtf8(path).c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
