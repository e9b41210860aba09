/*
 * Tests how a hotkey chord is turned into a desktop shortcut trigger and a shortcut id, and tests
 * ShortcutKeyStates. ShortcutKeyStates turns shortcut activations and deactivations into 16-bit
 * key-state words per virtual key. Each activation case replays its steps against four chords: 'a'
 * and 'd' change state, 't' applies pending changes as one tick would, and 'q' reads the word a
 * key has after that. The words tell apart a key newly pressed since the last tick, one still
 * held, and one up.
 */
#include "platform/linux/ShortcutKeyStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// As 16-bit words, Pressed is 0x8001, the down bit plus the low bit that marks a new press; Held
// is 0x8000, the down bit alone.
constexpr int Pressed = -32767;
constexpr int Held = -32768;
constexpr int Up = 0;

// The fields are Ctrl, Alt, Shift and logo, then the key's character, as the expected triggers
// show.
const HotkeyChord ctrlAltN { true, true, false, false, "N" };
const HotkeyChord winTwo { false, false, false, true, "2" };
const HotkeyChord ctrlShiftN { true, false, true, false, "N" };

TEST(PreferredTrigger, ModifiersInFixedOrderThenTheKey)
{
    const std::vector<std::pair<HotkeyChord, std::string>> cases {
        { ctrlAltN, "CTRL+ALT+N" },
        { winTwo, "LOGO+2" },
        { HotkeyChord { true, true, true, true, "Q" }, "CTRL+ALT+SHIFT+LOGO+Q" },
        { HotkeyChord { false, false, false, false, "Z" }, "Z" },
        { HotkeyChord { false, false, false, true, " " }, "LOGO+space" },
        // Another character asks for the key its code stands for.
        { HotkeyChord { true, true, false, false, "-" }, "CTRL+ALT+Insert" },
        { HotkeyChord { false, false, false, true, "{" }, "LOGO+F12" },
        { HotkeyChord { true, false, false, false, "\u00fc" }, "CTRL+backslash" },
        // A code that no key has: the character, which the desktop may know.
        { HotkeyChord { true, false, false, false, ":" }, "CTRL+:" },
    };
    for (const auto& [chord, trigger] : cases)
        EXPECT_EQ(preferredTrigger(chord), trigger);
}

TEST(ShortcutId, TheTriggerInLettersDigitsAndDashes)
{
    // The id spells the trigger with dashes. Any other character becomes 'x' plus its two hex
    // digits, so '-' (0x2D) gives x2D and '=' (0x3D) gives x3D, while the space stays "space".
    const std::vector<std::pair<HotkeyChord, std::string>> cases {
        { ctrlAltN, "CTRL-ALT-N" },
        { winTwo, "LOGO-2" },
        { HotkeyChord { true, true, true, true, "Q" }, "CTRL-ALT-SHIFT-LOGO-Q" },
        { HotkeyChord { false, false, false, true, " " }, "LOGO-space" },
        { HotkeyChord { true, false, false, false, "-" }, "CTRL-x2D" },
        { HotkeyChord { true, false, false, false, "=" }, "CTRL-x3D" },
    };
    for (const auto& [chord, id] : cases)
        EXPECT_EQ(shortcutId(chord), id);
}

// Fields a step does not need stay zero, so { 'a', 0 } activates chord 0 at time 0.
struct Step
{
    char action; // 'a' activated, 'd' deactivated, 't' a tick's apply (word: events remain), 'q' query
    int index;
    int key = 0;
    int word = 0;
    std::uint64_t at = 0; // of an activation, in ms
};

struct ActivationCase
{
    const char* name;
    std::vector<Step> steps;
};

class ShortcutKeyStatesTest : public testing::TestWithParam<ActivationCase>
{
};

TEST_P(ShortcutKeyStatesTest, GivesTheWordsOfTheActivations)
{
    const std::vector<HotkeyChord> chords { ctrlAltN, winTwo, ctrlShiftN,
        { true, false, false, false, "\u00fc" } };
    ShortcutKeyStates states;
    int number = 0;
    for (const Step& step : GetParam().steps) {
        if (step.action == 'a') {
            states.activated(step.index, chords[size_t(step.index)], step.at);
        } else if (step.action == 'd') {
            states.deactivated(step.index);
        } else if (step.action == 't') {
            // apply is expected to return true when changes remain for a later tick, as when an
            // activation and its deactivation both arrive before one tick.
            EXPECT_EQ(states.words().apply(), step.word != 0) << "step " << number;
        } else {
            EXPECT_EQ(states.words().query(step.key), step.word) << "step " << number << ", key " << step.key;
        }
        ++number;
    }
}

// In AModifierOfAnotherActiveHotkeyStaysDown, Control and N belong to chords 0 and 2 and stay down
// until both are deactivated, while Alt (Menu), used by chord 0 alone, goes up at once. In the
// timed cases, a gap of 600 ms (100 to 700) and one of 40 ms count as repeats, so the logo key
// stays Held. A gap of 4900 ms (100 to 5000) is a new press, with the modifiers Pressed again.
INSTANTIATE_TEST_SUITE_P(Activations, ShortcutKeyStatesTest,
    testing::Values(ActivationCase { "ActivationPressesTheKeyAndItsModifiers",
                        { { 'a', 0 }, { 't', 0 }, { 'q', 0, 'N', Pressed },
                            { 'q', 0, VirtualKey::Control, Pressed }, { 'q', 0, VirtualKey::Menu, Pressed },
                            { 'q', 0, VirtualKey::Shift, Up }, { 'q', 0, 'N', Held } } },
        ActivationCase { "EachRepeatPressesTheKeyAgainOnly",
            { { 'a', 1 }, { 't', 0 }, { 'q', 0, '2', Pressed }, { 'q', 0, VirtualKey::LeftWin, Pressed },
                { 'a', 1 }, { 't', 0 }, { 'q', 0, '2', Pressed }, { 'q', 0, VirtualKey::LeftWin, Held },
                { 'q', 0, VirtualKey::RightWin, Up } } },
        // A quick activation is split over two ticks, as a quick tap is.
        ActivationCase { "DeactivationLetsEverythingGo",
            { { 'a', 1 }, { 'd', 1 }, { 't', 0, 0, 1 }, { 'q', 0, '2', Pressed },
                { 'q', 0, VirtualKey::LeftWin, Pressed }, { 't', 0 }, { 'q', 0, '2', Up },
                { 'q', 0, VirtualKey::LeftWin, Up } } },
        ActivationCase { "AModifierOfAnotherActiveHotkeyStaysDown",
            { { 'a', 0 }, { 'a', 2 }, { 't', 0 }, { 'q', 0, VirtualKey::Shift, Pressed },
                { 'q', 0, VirtualKey::Control, Pressed }, { 'q', 0, VirtualKey::Menu, Pressed },
                { 'q', 0, 'N', Pressed }, { 'd', 0 }, { 't', 0 }, { 'q', 0, VirtualKey::Control, Held },
                { 'q', 0, VirtualKey::Menu, Up }, { 'q', 0, 'N', Held }, { 'd', 2 }, { 't', 0 },
                { 'q', 0, VirtualKey::Control, Up }, { 'q', 0, 'N', Up } } },
        // Plasma repeats a held shortcut after 600 ms, then every 40 ms.
        ActivationCase { "RepeatsInQuickSuccessionStayOnePress",
            { { 'a', 1, 0, 0, 100 }, { 't', 0 }, { 'q', 0, '2', Pressed },
                { 'q', 0, VirtualKey::LeftWin, Pressed }, { 'a', 1, 0, 0, 700 }, { 'a', 1, 0, 0, 740 },
                { 't', 0 }, { 'q', 0, '2', Pressed }, { 'q', 0, VirtualKey::LeftWin, Held } } },
        // An invoked shortcut is never deactivated: the next activation is
        // a press of its own, modifiers included, and the deactivation that
        // may still come lets it go.
        ActivationCase { "AnActivationLongAfterTheLastIsANewPress",
            { { 'a', 0, 0, 0, 100 }, { 't', 0 }, { 'q', 0, 'N', Pressed },
                { 'q', 0, VirtualKey::Control, Pressed }, { 'q', 0, VirtualKey::Menu, Pressed },
                { 'a', 0, 0, 0, 5000 }, { 't', 0 }, { 'q', 0, 'N', Pressed },
                { 'q', 0, VirtualKey::Control, Pressed }, { 'q', 0, VirtualKey::Menu, Pressed }, { 'd', 0 },
                { 't', 0 }, { 'q', 0, 'N', Up }, { 'q', 0, VirtualKey::Control, Up } } },
        // "\u00fc" upper-cased is 0xDC in the 8-bit code page.
        ActivationCase { "AnotherCharacterPressesTheKeyOfItsCode",
            { { 'a', 3 }, { 't', 0 }, { 'q', 0, 0xDC, Pressed }, { 'q', 0, VirtualKey::Control, Pressed } } },
        ActivationCase { "ADeactivationWithoutActivationChangesNothing",
            { { 'd', 0 }, { 't', 0 }, { 'q', 0, 'N', Up }, { 'q', 0, VirtualKey::Control, Up } } }),
    [](const testing::TestParamInfo<ActivationCase>& row) { return std::string(row.param.name); });

} // namespace
