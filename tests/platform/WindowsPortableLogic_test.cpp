// The plain logic of the Windows backends, which builds and runs on every
// system: the keyboard hook's hand-over, command lines, legacy settings
// text and the takeover of an older installation's settings file.
#include "platform/fake/FakeAtomicFile.h"
#include "platform/windows/AnsiDetection.h"
#include "platform/windows/CommandLineQuoting.h"
#include "platform/windows/KeyHookInbox.h"
#include "platform/windows/SettingsTakeover.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// The wake callback runs only for a post into an empty inbox. A second post before take joins the
// same batch silently; once take has emptied the inbox, the next post wakes the reader again.
TEST(KeyHookInboxTest, OnlyTheFirstEventAfterEmptyingWakesTheReader)
{
    int wakes = 0;
    KeyHookInbox inbox([&wakes] { ++wakes; });
    inbox.post(true, 'Q');
    inbox.post(false, 'Q');
    EXPECT_EQ(wakes, 1);
    const std::vector<KeyHookInbox::Event> events = inbox.take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].pressed);
    EXPECT_FALSE(events[1].pressed);
    EXPECT_EQ(events[1].hookKey, 'Q');
    EXPECT_TRUE(inbox.take().empty());
    inbox.post(true, 'W');
    EXPECT_EQ(wakes, 2);
}

// One thread posts 10000 events while this thread keeps taking them. The hookKey values cycle
// through 0 to 255, so a reordered or lost event shows as a mismatch at its index.
TEST(KeyHookInboxTest, EventsFromAnotherThreadArriveInOrderAndWakeOncePerEmptying)
{
    std::atomic<int> wakes = 0;
    KeyHookInbox inbox([&wakes] { ++wakes; });
    constexpr int count = 10000;
    std::thread hook([&inbox] {
        for (int i = 0; i < count; ++i)
            inbox.post(i % 2 == 0, i % 256);
    });
    std::vector<KeyHookInbox::Event> seen;
    int takesWithEvents = 0;
    // Busy-waits on take until every event has arrived; a take that finds the inbox empty does not
    // count toward takesWithEvents.
    while (seen.size() < std::size_t(count)) {
        std::vector<KeyHookInbox::Event> batch = inbox.take();
        takesWithEvents += batch.empty() ? 0 : 1;
        seen.insert(seen.end(), batch.begin(), batch.end());
    }
    hook.join();
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(seen[std::size_t(i)].hookKey, i % 256) << i;
    // Each batch taken was announced by exactly one wake-up.
    EXPECT_EQ(wakes.load(), takesWithEvents);
}

// Windows virtual-key codes: the left and right Shift, Control and Alt (0xA0 to 0xA5) fold into
// 0x10, 0x11 and 0x12. The two Windows keys 0x5B and 0x5C stay apart, and any other key is
// returned as it is.
TEST(WatchedVirtualKeyTest, SidesOfAModifierAreTheModifier)
{
    const struct
    {
        int hookKey;
        int watched;
    } cases[]
        = { { 0xA0, 0x10 }, { 0xA1, 0x10 }, { 0xA2, 0x11 }, { 0xA3, 0x11 }, { 0xA4, 0x12 }, { 0xA5, 0x12 },
              { 0x5B, 0x5B }, { 0x5C, 0x5C }, { 0x10, 0x10 }, { 'Q', 'Q' }, { '7', '7' }, { 0x20, 0x20 } };
    for (const auto& c : cases)
        EXPECT_EQ(WatchedVirtualKey(c.hookKey), c.watched) << c.hookKey;
}

// Quotes are added only for an empty argument or one with a space or tab. Inside quotes,
// backslashes are doubled before a '"' or before the closing quote. "a\\\"b" has two backslashes
// before a quote, which become four plus one that escapes the quote. "C:\plain\path\" needs no
// quotes, so its trailing backslash stays single. Shell characters such as % and & are left alone.
TEST(JoinCommandLineTest, SplitsBackIntoTheSameArguments)
{
    const struct
    {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        { {}, "" },
        { { "plain" }, "plain" },
        { { "two", "words" }, "two words" },
        { { "" }, "\"\"" },
        { { "with space" }, "\"with space\"" },
        { { "tab\there" }, "\"tab\there\"" },
        { { "say \"hi\"" }, "\"say \\\"hi\\\"\"" },
        { { "C:\\Program Files\\" }, "\"C:\\Program Files\\\\\"" },
        { { "C:\\plain\\path\\" }, "C:\\plain\\path\\" },
        { { "a\\\\\"b" }, "\"a\\\\\\\\\\\"b\"" },
        { { "%PATH%", "&|<>^" }, "%PATH% &|<>^" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinCommandLine(c.arguments), c.line) << c.line;
}

// Text needs ANSI decoding only when it fails strict UTF-8 by being cut short, overlong, a
// surrogate or above U+10FFFF. A UTF-8 byte order mark, or a UTF-16 one (FF FE or FE FF), marks
// the text as not ANSI even when NUL bytes follow.
TEST(NeedsAnsiDecodingTest, OnlyTextThatIsNotUtf8NorMarked)
{
    const struct
    {
        std::string bytes;
        bool ansi;
    } cases[] = {
        { "", false },
        { "[General]\r\nTitle=plain\r\n", false },
        { "Title=K\xC3\xA4se\r\n", false }, // UTF-8 ä
        { "Title=\xF0\x9F\x94\x91\r\n", false }, // a four-byte character
        { "Title=K\xE4se\r\n", true }, // windows-1252 ä
        { "Title=\xC3", true }, // cut short
        { "Title=\xC0\xAF", true }, // overlong
        { "Title=\xED\xA0\x80", true }, // a surrogate
        { "Title=\xF4\x90\x80\x80", true }, // above U+10FFFF
        { "\xEF\xBB\xBFTitle=x", false },
        { std::string("\xFF\xFE[\0", 4), false },
        { std::string("\xFE\xFF\0[", 4), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeedsAnsiDecoding(c.bytes), c.ansi) << c.bytes;
}

// The Windows-style paths are only names given to FakeAtomicFile, so these cases run on any
// system.
class SettingsTakeoverTest : public ::testing::Test
{
protected:
    FakeAtomicFile files;
    const std::string oldPath = "C:\\Windows\\Tallowick.ini";
    const std::string newPath = "C:\\Users\\u\\AppData\\Roaming\\Tallowick\\Tallowick.ini";
};

// The new file gets the old bytes unchanged, the old file stays where it was, and the call reports
// true.
TEST_F(SettingsTakeoverTest, FirstStartKeepsTheOldValuesAndLeavesTheOldFile)
{
    files.setFile(oldPath, "[General]\r\nWindowState=1\r\n");
    EXPECT_TRUE(TakeOverOldSettings(files, oldPath, newPath));
    EXPECT_EQ(files.file(newPath), "[General]\r\nWindowState=1\r\n");
    EXPECT_TRUE(files.exists(oldPath));
}

// An existing new file blocks the takeover even when it cannot be read; the call returns false and
// the content is unchanged. setFile writes both files again at the start of each row.
TEST_F(SettingsTakeoverTest, AnExistingFileIsNeverReplaced)
{
    const struct
    {
        const char* name;
        bool unreadable;
    } cases[] = { { "readable", false }, { "unreadable", true } };
    for (const auto& c : cases) {
        files.setFile(oldPath, "[General]\r\nWindowState=1\r\n");
        files.setFile(newPath, "[General]\r\nWindowState=0\r\n");
        if (c.unreadable)
            files.setUnreadable(newPath);
        EXPECT_FALSE(TakeOverOldSettings(files, oldPath, newPath)) << c.name;
        EXPECT_EQ(files.file(newPath), "[General]\r\nWindowState=0\r\n") << c.name;
    }
}

// Three ways to fail: no old file, an unreadable old file, and a read-only destination. The third
// case needs a readable old file, so only the read-only destination can make it fail.
TEST_F(SettingsTakeoverTest, NothingToTakeOverOrNowhereToWriteLeavesNoFile)
{
    EXPECT_FALSE(TakeOverOldSettings(files, oldPath, newPath));
    EXPECT_FALSE(files.exists(newPath));

    files.setFile(oldPath, "[General]\r\n");
    files.setUnreadable(oldPath);
    EXPECT_FALSE(TakeOverOldSettings(files, oldPath, newPath));
    EXPECT_FALSE(files.exists(newPath));

    files.removeFile(oldPath);
    files.setFile(oldPath, "[General]\r\n");
    files.setReadOnly(true);
    EXPECT_FALSE(TakeOverOldSettings(files, oldPath, newPath));
    EXPECT_FALSE(files.exists(newPath));
}

// A file of 4 * 1024 * 1024 + 1 = 4194305 bytes is refused, and no new file is left behind.
TEST_F(SettingsTakeoverTest, AFileTooLargeForSettingsIsNotCopied)
{
    files.setFile(oldPath, std::string(4 * 1024 * 1024 + 1, 'x'));
    EXPECT_FALSE(TakeOverOldSettings(files, oldPath, newPath));
    EXPECT_FALSE(files.exists(newPath));
}

} // namespace
