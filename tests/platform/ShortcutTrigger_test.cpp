/*
 * Tests that sameTrigger compares two spellings of a shortcut by the keys they mean. LOGO, Meta
 * and Super name the same modifier, and neither the order of the modifiers nor letter case
 * matters. The full set of modifiers and the key must both agree; words it does not know are
 * compared as text, ignoring case.
 */
#include "platform/ShortcutTrigger.h"

#include <gtest/gtest.h>

namespace {

struct TriggerPair
{
    const char* asked;
    const char* bound;
    bool same;
};

TEST(SameTrigger, ComparesByMeaningNotSpelling)
{
    const TriggerPair cases[] {
        { "LOGO+Q", "LOGO+Q", true },
        { "LOGO+Q", "Meta+Q", true }, // Qt's spelling, as Plasma answers
        { "LOGO+Q", "Super+q", true },
        { "CTRL+ALT+N", "Ctrl+Alt+N", true },
        { "CTRL+ALT+N", "Alt+Ctrl+N", true }, // another order of modifiers
        { "CTRL+ALT+SHIFT+LOGO+Z", "Meta+Shift+Control+Alt+Z", true },
        { "LOGO+space", "Meta+Space", true },
        { "CTRL++", "Ctrl++", true }, // the plus key
        { "LOGO+Q", "Meta+W", false },
        { "CTRL+ALT+N", "Ctrl+N", false },
        { "CTRL+ALT+N", "Ctrl+Alt+Shift+N", false },
        { "LOGO+1", "Meta+!", false },
        { "CTRL+ALT+N", "", false },
        { "Hyper+Q", "hyper+q", true }, // unknown words: text without case
        { "Hyper+Q", "Meta+Q", false },
    };
    // Each pair is checked in both orders, so the comparison must be symmetric. "CTRL++" shows
    // that a '+' after a separator is read as the plus key.
    for (const TriggerPair& pair : cases) {
        EXPECT_EQ(sameTrigger(pair.asked, pair.bound), pair.same) << pair.asked << " / " << pair.bound;
        EXPECT_EQ(sameTrigger(pair.bound, pair.asked), pair.same) << pair.bound << " / " << pair.asked;
    }
}

} // namespace
