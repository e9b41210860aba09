/*
 * Drives the HotKey watcher one tick at a time. The Watcher helper wires HotKey to a scripted
 * key-state source, the hand-fired fake timer and a fake clock, and registers hotkey texts in
 * order. It records each pressed event as "P<index>" and each repeat event as "R<index>". Tests
 * set key words and the clock, fire a tick and compare what was raised, which keys were queried,
 * the tables told to the source and the later ticks asked of the timer. Parameterised tables cover
 * plain ticks; single tests cover the pause after a repeat, nested ticks fired from inside
 * handlers, removal and addition during a tick, and the disabled state.
 */
#include "hotkeys/HotKey.h"
#include "hotkeys/HotkeyText.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/ScriptedKeyStateSource.h"

#include "HotKeyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int16_t Up = ScriptedKeyStateSource::Up;
constexpr std::int16_t New = ScriptedKeyStateSource::NewlyPressed;
constexpr std::int16_t Held = ScriptedKeyStateSource::Held;
// Unlike the three words above, this one is written out here; the tests use it for a key that went
// down and came back up between two ticks.
constexpr std::int16_t PressedAndReleased = 1;

// The modifiers the watcher polls; QueriesModifiersOnceEachInOrderForPressAndRepeatTests expects
// them in this order.
constexpr int Shift = VirtualKey::Shift;
constexpr int Ctrl = VirtualKey::Control;
constexpr int Alt = VirtualKey::Menu;
constexpr int LWin = VirtualKey::LeftWin;
constexpr int RWin = VirtualKey::RightWin;

// Hotkey indices 0 to 9 as the settings loader registers them by default.
std::vector<std::string> defaultPlan()
{
    // The position in the vector is the hotkey index, so "Win + 2" is 8 and "Win + 1" is 9; the
    // expected "P8" and "R9" events rely on this order.
    return { "Win + Q", "Ctrl + Alt + Z", "Ctrl + Alt + X", "Ctrl + Alt + L", "Ctrl + Alt + C", "Win + A",
        "Win + S", "Win + P", "Win + 2", "Win + 1" };
}

std::vector<std::string> planWithApps(std::vector<std::string> apps)
{
    std::vector<std::string> texts = defaultPlan();
    // Appended texts take indices from 10 on, e.g. planWithApps({ "J" }) puts "J" at 10.
    texts.insert(texts.end(), apps.begin(), apps.end());
    return texts;
}

struct Tick
{
    std::vector<std::pair<int, std::int16_t>> keys; // words set before the tick
    std::vector<std::string> events; // "P<index>" pressed, "R<index>" repeatedly
};

struct WatcherCase
{
    const char* name;
    std::vector<std::string> table;
    std::vector<Tick> ticks;
};

class Watcher
{
public:
    // hotKey is declared after keys, timer and clock, so those three are already constructed when
    // it takes them here; members are built in declaration order, not in the order of the
    // initialiser list.
    explicit Watcher(const std::vector<std::string>& texts)
        : hotKey(keys, timer, clock)
    {
        // Registering in order makes each text's index its position in texts.
        for (const std::string& text : texts)
            RegisterHotkeyText(hotKey, text);
        hotKey.setHotKeyPressedHandler([this](int i) { events.push_back("P" + std::to_string(i)); });
        hotKey.setHotKeyPressedRepeatedlyHandler(
            [this](int i) { events.push_back("R" + std::to_string(i)); });
        // Enabling starts the fake timer running and tells a shortcut-binding source the table
        // that was just registered (tables[0] in
        // TellsTheSourceTheTableOnEnableAndAfterEveryChange).
        hotKey.setEnable(true);
    }

    // The words are set before the timer fires, so the tick reads them. Events are cleared first,
    // so the result holds only this tick's events; events from a nested tick fired inside a
    // handler land in the same list.
    std::vector<std::string> tick(const std::vector<std::pair<int, std::int16_t>>& words)
    {
        for (const auto& [key, word] : words)
            keys.setState(key, word);
        // Clearing here, and not at the end, leaves a test's own pushes from before the tick out
        // of the result.
        events.clear();
        timer.fire();
        return events;
    }

    ScriptedKeyStateSource keys;
    FakeHotKeyTimer timer;
    FakeClock clock;
    HotKey hotKey;
    std::vector<std::string> events;
};

class HotKeyTickTest : public testing::TestWithParam<WatcherCase>
{
};

TEST_P(HotKeyTickTest, RaisesExactlyTheExpectedEventsInOrder)
{
    const WatcherCase& c = GetParam();
    Watcher watcher(c.table);
    // Setting the clock to t * 40 puts each tick 40 ms after the one before: tick 1 is at 40, tick
    // 2 at 80. That is longer than the 30 ms pause that RepeatEventPausesItsKeyOnly shows, so no
    // tick in these rows waits.
    for (std::size_t t = 0; t < c.ticks.size(); ++t) {
        // The ticks stand for moments as far apart as auto-repeats.
        watcher.clock.setTickCount(static_cast<std::uint32_t>(t * 40));
        EXPECT_EQ(watcher.tick(c.ticks[t].keys), c.ticks[t].events) << "tick " << t;
    }
}

std::vector<std::string> uniqueApps(int count)
{
    std::vector<std::string> apps;
    for (int k = 0; k < count; ++k)
        apps.push_back(std::string("Ctrl + Alt + ") + static_cast<char>('D' + k));
    return apps;
}

// In each row, a tick's expected list is that tick's exact sequence, so a P without its R, or the
// order of R events for several keys, fails the row. A key already Held, or pressed and released
// before its first tick, raises nothing.
INSTANTIATE_TEST_SUITE_P(Cases, HotKeyTickTest,
    testing::Values(WatcherCase { "FreshVolumeUpRaisesPressThenRepeat", defaultPlan(),
                        { { { { LWin, New }, { '2', New } }, { "P8", "R8" } } } },
        WatcherCase { "AutoRepeatWithWinHeldRaisesRepeatOnly", defaultPlan(),
            { { { { LWin, New }, { '2', New } }, { "P8", "R8" } }, { { { '2', Held } }, {} },
                { { { '2', New } }, { "R8" } }, { { { '2', New } }, { "R8" } } } },
        WatcherCase { "RightWinServesAsLeftWin", defaultPlan(),
            { { { { RWin, New }, { '1', New } }, { "P9", "R9" } }, { { { '1', New } }, { "R9" } } } },
        WatcherCase { "UnneededModifierDoesNotBlock", defaultPlan(),
            { { { { Ctrl, New }, { Alt, New }, { Shift, New }, { 'Z', New } }, { "P1", "R1" } } } },
        WatcherCase { "MissingModifierRaisesNothing", defaultPlan(),
            { { { { Ctrl, New }, { Alt, Up }, { 'Z', New } }, {} }, { { { 'Z', New } }, {} } } },
        WatcherCase { "DuplicateTextOnlyFirstEverRaises", planWithApps([] {
                         // Fourteen distinct apps push the duplicate "Ctrl + Alt + L" to index 24,
                         // while index 3 already holds the same text; the expected events name
                         // index 3 only.
                         std::vector<std::string> apps = uniqueApps(14);
                         apps.push_back("Ctrl + Alt + L");
                         return apps;
                     }()),
            { { { { Ctrl, New }, { Alt, New }, { 'L', New } }, { "P3", "R3" } },
                { { { 'L', New } }, { "R3" } } } },
        WatcherCase { "SharedCharacterRepeatTestsFirstEntryOnly",
            planWithApps({ "Ctrl + Alt + D", "Ctrl + Alt + E", "Win + X" }),
            { { { { LWin, New }, { 'X', New } }, { "P12" } }, { { { 'X', New } }, {} } } },
        WatcherCase { "PressedAndReleasedBetweenTicksRaisesNothing", defaultPlan(),
            { { { { LWin, New }, { '2', PressedAndReleased } }, {} } } },
        WatcherCase { "HeldSinceEarlierTickRaisesNothing", defaultPlan(),
            { { { { LWin, New }, { '2', Held } }, {} } } },
        WatcherCase { "ModifiersPressedAfterCharacterFireOnNextRepeat", defaultPlan(),
            { { { { 'A', New } }, {} }, { { { LWin, New }, { 'A', New } }, { "P5", "R5" } } } },
        WatcherCase { "NoModifierEntryRaisesBothAtEveryPress", planWithApps({ "J" }),
            { { { { 'J', New } }, { "P10", "R10" } }, { { { 'J', Held } }, {} },
                { { { 'J', New } }, { "P10", "R10" } } } },
        WatcherCase { "EmptyCharacterDoesNotStopLaterEntries", planWithApps({ "", "Ctrl + Alt + D" }),
            { { { { Ctrl, New }, { Alt, New }, { 'D', New } }, { "P11", "R11" } } } },
        WatcherCase { "SeveralKeysInOneTickFollowTableOrder", defaultPlan(),
            { { { { LWin, New }, { 'Q', New }, { 'A', New } }, { "P0", "R0", "R5" } } } }),
    [](const testing::TestParamInfo<WatcherCase>& row) { return std::string(row.param.name); });

TEST(HotKeyTest, QueriesModifiersOnceEachInOrderForPressAndRepeatTests)
{
    // The expected queries for this tick are 'Q' then 'Z', one per entry, because Z is newly
    // pressed. After them come the five modifiers once for the press test and a second time for
    // the repeat test.
    Watcher watcher({ "Win + Q", "Ctrl + Alt + Z" });
    watcher.keys.setState('Z', New);
    watcher.tick({});
    const std::vector<int> once { Shift, Ctrl, Alt, LWin, RWin };
    std::vector<int> expected { 'Q', 'Z' };
    expected.insert(expected.end(), once.begin(), once.end());
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(watcher.keys.queries(), expected);
}

TEST(HotKeyTest, IdleTickQueriesOneKeyPerEntryAndSkipsEmptyCharacters)
{
    // The empty entry at index 1 is never queried, yet "Ctrl + Alt + Z" after it still is.
    Watcher watcher({ "Win + Q", "", "Ctrl + Alt + Z" });
    watcher.tick({});
    EXPECT_EQ(watcher.keys.queries(), (std::vector<int> { 'Q', 'Z' }));
}

// Each entry's key is the virtual key of its character's code: "-" the
// Insert key, an accented letter its code in the 8-bit page; a character
// the page does not have is never polled.
TEST(HotKeyTest, EachCharacterPollsTheKeyOfItsCode)
{
    Watcher watcher(
        { "Win + Q", "Ctrl + Alt + -", "Ctrl + \u00fc", "Win + {", "Ctrl + \u4e2d", "Shift + Z" });
    watcher.tick({});
    // Only five queries come from six entries: the CJK character is never polled.
    EXPECT_EQ(watcher.keys.queries(), (std::vector<int> { 'Q', 0x2D, 0xDC, 0x7B, 'Z' }));

    // The "-" entry is second in the table, so the Insert key's press raises index 1.
    EXPECT_EQ(watcher.tick({ { Ctrl, New }, { Alt, New }, { 0x2D, New } }),
        (std::vector<std::string> { "P1", "R1" }));
}

// A source that binds shortcuts with the desktop hears the whole table, in
// hotkey-index order, when the watcher is enabled after changes and after
// every change while it is enabled; a load of many hotkeys is told once.
TEST(HotKeyTest, TellsTheSourceTheTableOnEnableAndAfterEveryChange)
{
    // Tables are told one at a time. Building the watcher and enabling it tells tables[0]. AddKeys
    // while enabled tells tables[1] with the new chord appended. RemoveKey(1) takes out the first
    // entry, winQ, because positions count from 1, and that change is tables[2].
    Watcher watcher({ "Win + Q", "Ctrl + Alt + Z" });
    // The four flags follow the same order as HotkeyChord (ctrl, alt, shift, win), so this adds
    // shiftOnly.
    watcher.hotKey.AddKeys(false, false, true, false, "");
    watcher.hotKey.RemoveKey(1);
    watcher.hotKey.setEnable(false);
    // Nothing changed since tables[2], so enabling again tells no table.
    watcher.hotKey.setEnable(true);
    watcher.hotKey.setEnable(false);
    RegisterHotkeyText(watcher.hotKey, "Win + Q");
    watcher.hotKey.setEnable(true);
    const auto& tables = watcher.keys.hotkeyTables();
    ASSERT_EQ(tables.size(), 4u);
    const HotkeyChord winQ { false, false, false, true, "Q" };
    const HotkeyChord shiftOnly { false, false, true, false, "" };
    const HotkeyChord ctrlAltZ { true, true, false, false, "Z" };
    EXPECT_EQ(tables[0], (std::vector<HotkeyChord> { winQ, ctrlAltZ }));
    EXPECT_EQ(tables[1], (std::vector<HotkeyChord> { winQ, ctrlAltZ, shiftOnly }));
    EXPECT_EQ(tables[2], (std::vector<HotkeyChord> { ctrlAltZ, shiftOnly }));
    EXPECT_EQ(tables[3], (std::vector<HotkeyChord> { ctrlAltZ, shiftOnly, winQ }));

    // A source that binds nothing hears no table.
    watcher.keys.setBindsShortcuts(false);
    RegisterHotkeyText(watcher.hotKey, "Win + W");
    // The size stays at 4 after the change.
    EXPECT_EQ(watcher.keys.hotkeyTables().size(), 4u);
}

// After a repeat event of a held key (no fresh press) the key pauses for
// 30 ms: a press of it meanwhile waits for the end of the pause (and asks for
// a tick then), other keys act at once.
TEST(HotKeyTest, RepeatEventPausesItsKeyOnly)
{
    Watcher watcher(planWithApps({ "Ctrl + Alt + N" }));
    // The first tick at 1000 is a fresh press of Win + 2.
    watcher.clock.setTickCount(1000);
    EXPECT_EQ(watcher.tick({ { LWin, New }, { '2', New } }), (std::vector<std::string> { "P8", "R8" }));
    // Ten ms later the auto-repeat raises R8 at once, because the event before it came from a
    // fresh press.
    watcher.clock.setTickCount(1010);
    EXPECT_EQ(watcher.tick({ { '2', New } }), std::vector<std::string> { "R8" })
        << "a fresh press does not pause";
    EXPECT_TRUE(watcher.timer.laterTicks().empty()) << "nothing waits";

    // The R8 at 1010 paused '2' for 30 ms, until 1040. The press at 1020 waits, and the timer is
    // asked for a tick 1040 - 1020 = 20 ms later.
    watcher.clock.setTickCount(1020);
    EXPECT_EQ(watcher.tick({ { '2', New } }), std::vector<std::string> {});
    EXPECT_EQ(watcher.timer.laterTicks(), std::vector<std::uint32_t> { 20 });
    // N is another key, so it acts at once inside the pause of '2'.
    watcher.clock.setTickCount(1025);
    EXPECT_EQ(watcher.tick({ { Ctrl, New }, { Alt, New }, { 'N', New } }),
        (std::vector<std::string> { "P10", "R10" }));
    // At 1039 the pause has 1040 - 1039 = 1 ms left, hence the wish of 1.
    watcher.clock.setTickCount(1039);
    EXPECT_EQ(watcher.tick({}), std::vector<std::string> {});
    EXPECT_EQ(watcher.timer.laterTicks().back(), 1u);

    // The press that waited is raised as a repeat only. The second tick at the same moment raises
    // nothing, because the waiting press has been used.
    watcher.clock.setTickCount(1040);
    EXPECT_EQ(watcher.tick({}), std::vector<std::string> { "R8" }) << "the auto-repeat that waited";
    EXPECT_EQ(watcher.tick({}), std::vector<std::string> {});
    // The R8 at 1040 paused '2' until 1070, so at 1080 a new press acts at once.
    watcher.clock.setTickCount(1080);
    EXPECT_EQ(watcher.tick({ { '2', New } }), std::vector<std::string> { "R8" }) << "after the pause at once";
    EXPECT_EQ(watcher.timer.laterTicks().size(), 3u);
}

// A quick press during the pause is released before the pause ends: the
// modifiers read when it came decide, as they would have at once.
TEST(HotKeyTest, PressesThatWaitForThePauseKeepTheirModifiersAndActInTurn)
{
    Watcher watcher(planWithApps({ "Ctrl + Alt + N" }));
    const std::vector<std::pair<int, std::int16_t>> press { { Ctrl, New }, { Alt, New }, { 'N', New } };
    const std::vector<std::pair<int, std::int16_t>> released { { Ctrl, PressedAndReleased },
        { Alt, PressedAndReleased }, { 'N', PressedAndReleased } };
    const std::vector<std::string> acts { "P10", "R10" };
    EXPECT_EQ(watcher.tick(press), acts);
    // At 10 the modifiers are still held, so N's repeat raises R10 and pauses N until 40.
    watcher.clock.setTickCount(10);
    EXPECT_EQ(watcher.tick({ { 'N', New } }), std::vector<std::string> { "R10" }) << "modifiers held: pauses";
    watcher.clock.setTickCount(15);
    // Presses at 15 and 20 both arrive inside the pause, so they queue and raise nothing yet.
    EXPECT_EQ(watcher.tick(press), std::vector<std::string> {});
    watcher.clock.setTickCount(20);
    EXPECT_EQ(watcher.tick(press), std::vector<std::string> {});
    watcher.clock.setTickCount(40);
    // At 40 every key reads as pressed and released, yet the press that waited since 15 still
    // raises both events, with the modifiers it read when it came. The next waiting press asks for
    // a tick 30 ms on, at 70.
    EXPECT_EQ(watcher.tick(released), acts);
    EXPECT_EQ(watcher.timer.laterTicks().back(), 30u) << "the second one's turn";
    watcher.clock.setTickCount(70);
    EXPECT_EQ(watcher.tick({}), acts);
    watcher.clock.setTickCount(100);
    // By 100 both waiting presses have been used, so nothing is left to raise.
    EXPECT_EQ(watcher.tick({}), std::vector<std::string> {});
}

// A handler that serves events lets the next press tick inside it: that
// press acts at once, each press is raised once, and the outer tick goes on
// with what it read before its handler ran.
struct NestedCase
{
    const char* name;
    std::vector<std::pair<int, std::int16_t>> outerKeys;
    std::vector<std::pair<int, std::int16_t>> nestedKeys; // pressed while the first handler runs
    std::vector<std::string> events;
};

class HotKeyNestedTickTest : public testing::TestWithParam<NestedCase>
{
};

TEST_P(HotKeyNestedTickTest, PressDuringAHandlerActsInsideItOnce)
{
    const NestedCase& c = GetParam();
    Watcher watcher(planWithApps({ "Ctrl + Alt + N" }));
    // The flag lets only the first pressed event open a nested tick, so the nested tick's own
    // pressed events return at once.
    bool nested = false;
    watcher.hotKey.setHotKeyPressedHandler([&](int i) {
        watcher.events.push_back("P" + std::to_string(i));
        if (nested)
            return;
        nested = true;
        for (const auto& [key, word] : c.nestedKeys)
            watcher.keys.setState(key, word);
        // The timer is fired from inside the handler. Events up to "end<i>" come from the nested
        // tick; what follows is the outer tick going on with the keys it read before the handler
        // ran.
        watcher.timer.fire();
        watcher.events.push_back("end" + std::to_string(i));
    });
    EXPECT_EQ(watcher.tick(c.outerKeys), c.events);
    // A second, unchanged tick proves the nested tick used up its presses instead of leaving them
    // queued.
    EXPECT_EQ(watcher.tick({}), std::vector<std::string> {}) << "nothing left over for a later tick";
}

// In ApplicationDuringShowHide, the outer Win + Q raises P0. The nested tick sees Win and Q up and
// Ctrl + Alt + N new, and raises P10 and R10. The outer tick then still raises R0 from its earlier
// reading, even though Win and Q were released inside the handler.
INSTANTIATE_TEST_SUITE_P(Cases, HotKeyNestedTickTest,
    testing::Values(NestedCase { "ApplicationDuringShowHide", { { LWin, New }, { 'Q', New } },
                        { { LWin, Up }, { 'Q', Up }, { Ctrl, New }, { Alt, New }, { 'N', New } },
                        { "P0", "P10", "R10", "end0", "R0" } },
        NestedCase { "ShowHideDuringShowHide", { { LWin, New }, { 'Q', New } },
            { { LWin, New }, { 'Q', New } }, { "P0", "P0", "R0", "end0", "R0" } },
        NestedCase { "LaterEntryOfTheOuterTickIsNotRaisedTwice",
            { { Ctrl, New }, { Alt, New }, { 'Z', New } }, { { Ctrl, New }, { Alt, New }, { 'N', New } },
            { "P1", "P10", "R10", "end1", "R1" } },
        NestedCase { "VolumeStillRepeatsAfterItsReleaseInsideItsHandler", { { LWin, New }, { '2', New } },
            { { LWin, Up }, { '2', Up } }, { "P8", "end8", "R8" } }),
    [](const testing::TestParamInfo<NestedCase>& row) { return std::string(row.param.name); });

TEST(HotKeyTest, RemovalDuringTheHandlerRaisesNoRepeatForTheEntryMovedIntoItsPlace)
{
    Watcher watcher(planWithApps({ "J", "K" }));
    watcher.hotKey.setHotKeyPressedHandler([&](int i) {
        watcher.events.push_back("P" + std::to_string(i));
        // Positions count from 1, so RemoveKey(i + 1) removes the very entry being handled, J at
        // index 10. K moves into index 10, and the repeat test for index 10 now finds K not
        // pressed.
        watcher.hotKey.RemoveKey(i + 1);
    });
    EXPECT_EQ(watcher.tick({ { 'J', New } }), std::vector<std::string> { "P10" }) << "K was not pressed";
    watcher.hotKey.setHotKeyPressedHandler([&](int i) { watcher.events.push_back("P" + std::to_string(i)); });
    // K now sits at index 10, so its press raises "P10" and "R10".
    EXPECT_EQ(watcher.tick({ { 'K', New } }), (std::vector<std::string> { "P10", "R10" }));
}

TEST(HotKeyTest, RemovingPositionElevenShiftsIndexElevenToTen)
{
    Watcher watcher(planWithApps({ "Ctrl + Alt + D", "Ctrl + Alt + E" }));
    ASSERT_EQ(watcher.hotKey.count(), 12);
    // Position 11 is index 10, "Ctrl + Alt + D", so "Ctrl + Alt + E" moves from index 11 to 10;
    // the two ticks below check both sides of that shift.
    watcher.hotKey.RemoveKey(11);
    EXPECT_EQ(watcher.hotKey.count(), 11);
    EXPECT_EQ(watcher.tick({ { Ctrl, New }, { Alt, New }, { 'E', New } }),
        (std::vector<std::string> { "P10", "R10" }));
    EXPECT_EQ(watcher.tick({ { Ctrl, New }, { Alt, New }, { 'D', New } }), std::vector<std::string> {});
}

TEST(HotKeyTest, DisabledWatcherQueriesNothingAndKeepsItsTable)
{
    ScriptedKeyStateSource keys;
    FakeHotKeyTimer timer;
    FakeClock clock;
    HotKey hotKey(keys, timer, clock);
    std::vector<int> events;
    hotKey.setHotKeyPressedHandler([&](int i) { events.push_back(i); });
    for (const std::string& text : defaultPlan())
        RegisterHotkeyText(hotKey, text);
    EXPECT_FALSE(hotKey.Enable());
    EXPECT_FALSE(timer.running());

    keys.setState(LWin, New);
    keys.setState('Q', New);
    // tick() is called directly while disabled: no key is queried, no event is raised, and the ten
    // entries stay.
    hotKey.tick();
    EXPECT_TRUE(keys.queries().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(hotKey.count(), 10);

    hotKey.setEnable(true);
    EXPECT_TRUE(timer.running());
    timer.fire();
    // The words set while disabled are still read after enabling. Only 0 appears, because this
    // test sets no repeat handler.
    EXPECT_EQ(events, std::vector<int> { 0 });
}

TEST(HotKeyTest, HandlerRemovingEntriesNeverReadsPastTheTable)
{
    Watcher watcher(planWithApps({ "Z", "Ctrl + Alt + D" }));
    watcher.hotKey.setHotKeyPressedHandler([&](int) {
        // RemoveKey(count()) removes the last entry, since positions count from 1, so the loop
        // empties the table. The tick must then stop at the shrunken table's end.
        while (watcher.hotKey.count() > 0)
            watcher.hotKey.RemoveKey(watcher.hotKey.count());
    });
    watcher.tick({ { 'Z', New }, { 'D', New }, { Ctrl, New }, { Alt, New } });
    EXPECT_EQ(watcher.hotKey.count(), 0);
    EXPECT_TRUE(watcher.events.empty()) << "entry 10 was removed before its repeat test";
}

TEST(HotKeyTest, EntryAddedDuringTickIsWatchedFromTheNextTick)
{
    Watcher watcher({ "Z" });
    // The handler records nothing in the test below, so the empty events list comes only from the
    // missing repeat test.
    watcher.hotKey.setHotKeyPressedHandler([&](int i) {
        watcher.events.push_back("P" + std::to_string(i));
        if (i == 0)
            watcher.hotKey.AddKeys(false, false, false, false, "Y");
    });
    watcher.keys.setState('Y', New);
    EXPECT_EQ(watcher.tick({ { 'Z', New } }), (std::vector<std::string> { "P0", "R0" }));
    // Y's word is left as New, showing its key was not queried in the tick that added it. The next
    // tick reads it and raises index 1.
    EXPECT_EQ(watcher.keys.peek('Y'), New) << "the new entry's key was not queried in the same tick";
    EXPECT_EQ(watcher.tick({}), (std::vector<std::string> { "P1", "R1" }));
}

TEST(HotKeyTest, HandlerChangingItsArgumentChangesNothing)
{
    Watcher watcher(defaultPlan());
    watcher.hotKey.setHotKeyPressedHandler([&](int i) {
        watcher.events.push_back("P" + std::to_string(i));
        // i is the lambda's own copy of the index, so changing it cannot reach the watcher, which
        // still raises R8.
        i = 99;
    });
    EXPECT_EQ(watcher.tick({ { LWin, New }, { '2', New } }), (std::vector<std::string> { "P8", "R8" }));
}

} // namespace
