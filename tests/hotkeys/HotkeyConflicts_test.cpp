/*
 * Tests HotkeyConflicts, which names the first clash of a hotkey text with another use in the
 * rig's list or with a combination the fake probe reports as held. notice(text, ownText) checks
 * one dialog choice and leaves out the box's own text; firstNotice scans the whole list. Texts
 * that spell the same combination count as one hotkey, and incomplete texts give no notice. The
 * lambda returns the rig's uses by value on each call, so a test can change rig.uses between calls
 * and the next call sees the new list.
 */
#include "hotkeys/HotkeyConflicts.h"
#include "platform/fake/FakeKeyGrabProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ConflictsRig
{
    FakeKeyGrabProbe probe;
    std::vector<HotkeyUse> uses { { "hide/unhide Tallowick", "Win + Q" }, { "Shutdown", "Ctrl + Alt + S" },
        { "Reboot", "Ctrl + Alt + R" }, { "Logoff", "Ctrl + Alt + L" }, { "Standby", "" },
        { "Editor", "Win + E" } };
    // Declared after probe and uses, so both exist when conflicts is built.
    HotkeyConflicts conflicts { probe, [this] { return uses; } };
};

} // namespace

TEST(HotkeyConflicts, ADialogsChoiceIsCheckedAgainstTheOtherHotkeysAndOtherPrograms)
{
    struct Case
    {
        const char* text;
        const char* ownText;
        const char* notice;
    };
    const Case cases[] = {
        { "Ctrl + Alt + X", "Ctrl + Alt + S", "" },
        { "Ctrl + Alt + R", "Ctrl + Alt + S", "Ctrl + Alt + R is also used by Reboot" },
        { "Ctrl + Alt + R", "", "Ctrl + Alt + R is also used by Reboot" },
        // The box's own hotkey is no conflict with itself.
        { "Ctrl + Alt + R", "Ctrl + Alt + R", "" },
        // Texts that name the same combination are the same hotkey.
        { "Alt + Ctrl + r", "", "Alt + Ctrl + r is also used by Reboot" },
        { "Win + Q", "Win + E", "Win + Q is also used by hide/unhide Tallowick" },
        { "Win + E", "Ctrl + Alt + S", "Win + E is also used by Editor" },
        // Held by another program.
        { "Ctrl + Alt + T", "", "Ctrl + Alt + T is also used by another program" },
        { "Ctrl + Alt + Shift + T", "", "" },
        // Incomplete texts are no hotkeys: nothing to tell.
        { "", "", "" },
        { "Ctrl + ", "", "" },
        { "Ctrl + Alt +", "", "" },
    };
    ConflictsRig rig;
    // The probe's held list makes one combination read as taken by another program; it is the
    // source of the "another program" notice below.
    rig.probe.held = { "CA..T" };
    for (const Case& c : cases)
        EXPECT_EQ(rig.conflicts.notice(c.text, c.ownText), c.notice) << c.text << " for " << c.ownText;
}

TEST(HotkeyConflicts, TheSpaceBarAfterAModifierIsAKey)
{
    ConflictsRig rig;
    rig.probe.held = { "C... " };
    // With two spaces after "Ctrl +" the space is the key; with one, the text counts as
    // incomplete.
    EXPECT_EQ(rig.conflicts.notice("Ctrl +  ", ""), "Ctrl +   is also used by another program");
    EXPECT_EQ(rig.conflicts.notice("Ctrl + ", ""), "");
}

TEST(HotkeyConflicts, AnotherOfTheProgramsHotkeysIsToldBeforeAnotherProgram)
{
    ConflictsRig rig;
    rig.probe.held = { "CA..R" };
    // The same combination is both Reboot's and held elsewhere; the program's own use is named.
    EXPECT_EQ(rig.conflicts.notice("Ctrl + Alt + R", ""), "Ctrl + Alt + R is also used by Reboot");
}

TEST(HotkeyConflicts, AfterLoadingTheFirstConflictIsTold)
{
    ConflictsRig rig;
    // With nothing held and no twins in the list, there is nothing to tell.
    EXPECT_EQ(rig.conflicts.firstNotice(), "");
    rig.probe.held = { "CA..L" };
    EXPECT_EQ(rig.conflicts.firstNotice(), "Ctrl + Alt + L is also used by another program");
    rig.uses.push_back({ "Terminal", "Ctrl + Alt + R" });
    // Reboot, at index 2, now has a twin, and it comes before Logoff at index 3, so its clash is
    // told instead of the held combination.
    EXPECT_EQ(rig.conflicts.firstNotice(), "Ctrl + Alt + R is also used by Terminal");
}

// The first hotkey in order that has a twin (the same combination, spelled
// in any way) names the first of its twins, found among thousands of
// applications.
TEST(HotkeyConflicts, TheFirstHotkeyWithATwinNamesItsFirstTwin)
{
    ConflictsRig rig;
    // The 5000 empty entries sit between Editor ("Win + E", index 5) and the twins appended after
    // them.
    for (int n = 0; n < 5000; ++n)
        rig.uses.push_back({ "Program " + std::to_string(n), "" });
    rig.uses.push_back({ "Mail", "Win + e" });
    rig.uses.push_back({ "Viewer", "Win + E" });
    // Editor is the first entry with a twin, and Mail is the first of those twins.
    EXPECT_EQ(rig.conflicts.firstNotice(), "Win + E is also used by Mail");
    rig.uses[5].text = "Ctrl + Shift + E";
    rig.uses.push_back({ "Player", "Shift + Ctrl + e" });
    rig.uses.push_back({ "Recorder", "Ctrl + Shift + E" });
    // Editor now reads "Ctrl + Shift + E". Player, whose text spells the same keys in another
    // order, is its first twin and is named ahead of Recorder.
    EXPECT_EQ(rig.conflicts.firstNotice(), "Ctrl + Shift + E is also used by Player");
}

TEST(HotkeyConflicts, EmptyHotkeysAskNoProgram)
{
    ConflictsRig rig;
    rig.uses = { { "Shutdown", "" }, { "Reboot", "" } };
    EXPECT_EQ(rig.conflicts.firstNotice(), "");
    // asked counts the questions put to the probe; empty texts raise none.
    EXPECT_EQ(rig.probe.asked, 0);
}
