/*
 * Tests the platform AtomicFile, which reads a file together with a status and a version stamp and
 * replaces it as a whole. Each test gets a fresh temporary directory from IniTempDir and an
 * AtomicFile from the platform factory. Two helpers read a file's permission bits and list the
 * directory, so a test can check modes and that a replacement leaves no extra file behind. The
 * cases cover content and stamps, kept permissions, owner, group and symbolic links, and refusals
 * for read-only files, read-only directories, fifos and directories. A final case repeatedly forks
 * a writer and kills it, then checks that the file is always one of two whole texts and that
 * removeLeftovers clears what the writers left.
 */
#include "IniTempDirFixture.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformFactory.h"
#include "settings/ClassIni.h"
#include "settings/IniStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test
{
protected:
    // Keeps only the permission bits (rwx plus setuid, setgid and sticky), so results compare
    // directly with octal modes such as 0640; the stat result is not checked, so a missing file
    // reads as mode 0.
    mode_t modeOf(const std::string& path) const
    {
        struct stat info
        {
        };
        ::stat(path.c_str(), &info);
        return info.st_mode & 07777;
    }
    // Sorted so comparisons do not depend on directory order; a list holding only the target
    // proves no temporary file was left.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(m_dir.path()))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    // Declared before m_path because members initialise in declaration order and m_path is built
    // with m_dir.file.
    IniTempDir m_dir;
    std::string m_path = m_dir.file("Tallowick.ini");
    std::unique_ptr<AtomicFile> m_files = createPlatformFactory()->createAtomicFile();
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryFile)
{
    // Before any write, a missing file reads as Missing rather than Failed and has no stamp.
    EXPECT_EQ(m_files->read(m_path).status, AtomicFile::ReadStatus::Missing);
    EXPECT_FALSE(m_files->stamp(m_path));
    // The explicit length of 11 keeps the embedded NUL and the CR LF, so the round trip checks
    // that every byte is kept and that content does not stop at a NUL.
    const std::string bytes("[A]\r\n0=x\0y\n", 11);
    const auto first = m_files->replace(m_path, bytes);
    ASSERT_TRUE(first);
    const AtomicFile::Content content = m_files->read(m_path);
    EXPECT_EQ(content.status, AtomicFile::ReadStatus::Ok);
    EXPECT_EQ(content.bytes, bytes);
    // The stamp read back equals the one replace returned, so a caller can tell whether the file
    // changed since its own write.
    EXPECT_EQ(content.state.stamp, first->stamp);
    EXPECT_EQ(m_files->stamp(m_path), first->stamp);

    // The same bytes written again still get a new stamp, so stamps track writes rather than
    // content.
    const auto second = m_files->replace(m_path, bytes);
    ASSERT_TRUE(second);
    EXPECT_NE(second->stamp, first->stamp) << "every replacement is a new version";
    EXPECT_EQ(names(), std::vector<std::string> { "Tallowick.ini" });
}

TEST_F(AtomicFileTest, KeepsTheFilesPermissions)
{
    // The existing file's 0640 must survive the replacement instead of taking the mode of the
    // newly written file.
    IniTempDir::write(m_path, "old");
    ::chmod(m_path.c_str(), 0640);
    ASSERT_TRUE(m_files->replace(m_path, "new"));
    EXPECT_EQ(modeOf(m_path), 0640U);

    const std::string fresh = m_dir.file("fresh.ini");
    // The umask is put back straight after the call so that later tests run with the process's
    // usual mask.
    const mode_t previous = ::umask(027);
    const bool written = m_files->replace(fresh, "new").has_value();
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(modeOf(fresh), 0640U) << "a new file gets the default mode less the umask";
}

// Root may keep its files in another user's group; a file of another
// user is refused (see HostilePlaces_test).
TEST_F(AtomicFileTest, KeepsTheFilesGroupWhenRunAsRoot)
{
    // Giving a file to an arbitrary group needs root, so the case is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to a group it is not in";
    IniTempDir::write(m_path, "old");
    // After the replacement the owner and group must be those of the old file, not whatever a
    // newly created file would get.
    ASSERT_EQ(::chown(m_path.c_str(), 0, 4321), 0);
    ASSERT_EQ(::chmod(m_path.c_str(), 0640), 0);
    ASSERT_TRUE(m_files->replace(m_path, "new"));
    struct stat info
    {
    };
    ::stat(m_path.c_str(), &info);
    EXPECT_EQ(info.st_uid, 0U);
    EXPECT_EQ(info.st_gid, 4321U);
}

// The write goes through the link: the link stays a link and its target gets the new text.
TEST_F(AtomicFileTest, ReplacesTheTargetOfASymbolicLink)
{
    const std::string real = m_dir.file("real.ini");
    IniTempDir::write(real, "old");
    fs::create_symlink(real, m_path);
    ASSERT_TRUE(m_files->replace(m_path, "new"));
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(IniTempDir::read(real), "new");
}

TEST_F(AtomicFileTest, RefusesWhatItCannotReplaceSafely)
{
    // With mode 0444 the replacement is refused and both content and mode stay as they were.
    IniTempDir::write(m_path, "old");
    ::chmod(m_path.c_str(), 0444);
    EXPECT_FALSE(m_files->replace(m_path, "new")) << "read-only file";
    EXPECT_EQ(IniTempDir::read(m_path), "old");
    EXPECT_EQ(modeOf(m_path), 0444U);

    ::chmod(m_path.c_str(), 0644);
    ::chmod(m_dir.path().c_str(), 0555);
    EXPECT_FALSE(m_files->replace(m_path, "new")) << "read-only directory";
    ::chmod(m_dir.path().c_str(), 0755);
    // The directory is writable again before the next steps, which create a fifo in it.
    EXPECT_EQ(IniTempDir::read(m_path), "old");

    const std::string fifo = m_dir.file("fifo");
    // A read of a fifo must fail at once instead of waiting for a writer; a replace of it is
    // refused.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(m_files->read(fifo).status, AtomicFile::ReadStatus::Failed) << "returns at once";
    EXPECT_FALSE(m_files->replace(fifo, "new"));
    // The directory itself is neither read nor replaced.
    EXPECT_EQ(m_files->read(m_dir.path().string()).status, AtomicFile::ReadStatus::Failed);
    EXPECT_FALSE(m_files->replace(m_dir.path().string(), "new"));
    // After all these refusals only the original file and the fifo remain, so no temporary file
    // was left behind.
    EXPECT_EQ(names(), (std::vector<std::string> { "Tallowick.ini", "fifo" }));
}

// Builds the App section of a settings file with one value per
// application; two generations differ in every value and in length.
std::vector<IniWrite> appWrites(const std::string& generation)
{
    // 1000 keys whose generation prefixes differ in length ("Old" and "NewerLonger"), so the two
    // files differ in size and a partial write cannot equal either whole text.
    std::vector<IniWrite> writes;
    for (int n = 0; n < 1000; ++n) {
        const std::string number = std::to_string(n);
        writes.push_back(
            { "App", number, generation + number + ",/usr/bin/" + generation + number + ",Ctrl + Alt + A," });
    }
    return writes;
}

// A writer killed at random moments, hundreds of times, leaves every time
// either the old or the new whole file.
TEST_F(AtomicFileTest, KilledWriterLeavesOldOrNewWholeFile)
{
    const std::vector<IniWrite> writesA = appWrites("Old");
    const std::vector<IniWrite> writesB = appWrites("NewerLonger");
    // The expected texts come from IniDocument; setting writesB over writesA replaces the same
    // keys, so textB has the same keys with the new values.
    IniDocument document;
    for (const IniWrite& write : writesA)
        document.set(write.section, write.key, write.text);
    const std::string textA = document.text();
    for (const IniWrite& write : writesB)
        document.set(write.section, write.key, write.text);
    const std::string textB = document.text();
    // Mode 0600 is set so the end of the test can check that many replacements kept it.
    IniTempDir::write(m_path, textA);
    ::chmod(m_path.c_str(), 0600);

    // Kill delays spread over a few writes of this machine.
    IniStore store(*m_files);
    ClassIni ini(store);
    ini.Create(m_path);
    // Two writes are timed, B then A, which also leaves the file as textA; half the total is taken
    // as one write.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ini.SetTexts(writesB));
    ASSERT_TRUE(ini.SetTexts(writesA));
    const auto writeTime
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 2;
    // A fixed seed makes the kill delays the same on every run; each delay is up to three write
    // times plus 1000 microseconds.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<long> delay(0, 3 * writeTime.count() + 1000);

    int seenA = 0;
    int seenB = 0;
    // A loaded machine writes slowly and so waits longer between kills.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // At most 400 rounds, cut short after 60 seconds on a slow machine.
    for (int round = 0; round < 400 && std::chrono::steady_clock::now() < deadline; ++round) {
        // The child builds its own AtomicFile, store and ClassIni, alternates the two generations
        // until killed, and leaves with _exit so it skips the exit handlers it inherited from the
        // test process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::unique_ptr<AtomicFile> files = createPlatformFactory()->createAtomicFile();
            IniStore childStore(*files);
            ClassIni writer(childStore);
            writer.Create(m_path);
            for (int i = 0; i < 100000; ++i)
                writer.SetTexts(i % 2 ? writesA : writesB);
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        // waitpid reaps the killed child before the file is read, so no writer is still running.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Whatever moment the SIGKILL hit, the file must equal one of the two whole texts.
        const std::string text = IniTempDir::read(m_path);
        ASSERT_TRUE(text == textA || text == textB) << "round " << round << ": " << text.size() << " bytes";
        (text == textA ? seenA : seenB)++;
    }
    // At least 100 rounds must finish, and both generations must be seen at least once, so the
    // kills fell at different points in the cycle.
    EXPECT_GE(seenA + seenB, 100);
    EXPECT_GT(seenA, 0);
    EXPECT_GT(seenB, 0);
    EXPECT_EQ(modeOf(m_path), 0600U);

    // What the killed writers left was never readable by others, and the
    // next start removes it.
    int leftovers = 0;
    // Temporary files left by killed writers are counted, and each must have mode 0600, not
    // readable by group or others.
    for (const std::string& name : names()) {
        if (name != "Tallowick.ini") {
            ++leftovers;
            EXPECT_EQ(modeOf(m_dir.file(name)), 0600U) << name;
        }
    }
    // removeLeftovers is given the target path and must delete every leftover, leaving only the
    // target.
    m_files->removeLeftovers(m_path);
    EXPECT_EQ(names(), std::vector<std::string> { "Tallowick.ini" });
    // Prints the counts and the measured write time to help tune the delays.
    std::cout << "kills: " << seenA + seenB << " (old " << seenA << ", new " << seenB << "), write "
              << writeTime.count() << " us, leftovers " << leftovers << "\n";
}

} // namespace
