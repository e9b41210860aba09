/*
 * Tests TextBoxLogic, the state behind the text box, driven without widgets. Plain calls stand in
 * for key presses, pointer reports and focus changes. The events and capture requests it raises
 * come back through the handlers given at construction. Field records those events in order and
 * lets a test swap the KeyPressed handler. Tables cover typed keys, and sequences of pointer and
 * focus steps judged by the final highlight, focus, hover and capture flags.
 */
#include "controls/TextBoxLogic.h"
#include "platform/fake/FakePacer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The field size passed with each pointer report; reports at y = H + 1 or x = −1 fall outside it.
constexpr double W = 2400;
constexpr double H = 330;

// The handlers are taken by position: one unused, capture on or off, KeyPressed with a code it may
// change, EnterPressed, then FocusGained. onKey and events are declared before logic, so they
// exist when its handlers are built.
struct Field
{
    FakePacer pacer;
    std::vector<std::string> events;
    bool captured = false;
    std::function<void(int&)> onKey = [](int&) {};
    TextBoxLogic logic { pacer,
        {
            [] {},
            [this](bool on) { captured = on; },
            [this](int& code) {
                events.push_back("KeyPressed " + std::to_string(code));
                onKey(code);
            },
            [this] { events.push_back("EnterPressed"); },
            [this] { events.push_back("FocusGained"); },
        } };
};

struct KeyCase
{
    std::string name;
    bool enabled;
    int typed;
    int replacement; // what the KeyPressed handler sets, -1 for no change
    // The code typed() returns, which is 0 when Enter was acted on or the handler discarded the
    // key.
    int delivered;
    std::vector<std::string> events;
};

class TextBoxTyping : public testing::TestWithParam<KeyCase>
{
};

TEST_P(TextBoxTyping, RaisesEventsInOrderAndDeliversCode)
{
    const KeyCase& c = GetParam();
    Field field;
    field.logic.setEnabled(c.enabled);
    if (c.replacement >= 0)
        field.onKey = [&](int& code) { code = c.replacement; };
    EXPECT_EQ(field.logic.typed(c.typed), c.delivered);
    EXPECT_EQ(field.events, c.events);
}

// Code 13 is Enter. When the code is 13 after KeyPressed, EnterPressed follows and 0 is returned,
// whether 13 was typed or put there by the handler. A handler that changes 13 into another code
// prevents it. A disabled box raises nothing and returns the code unchanged.
INSTANTIATE_TEST_SUITE_P(Table, TextBoxTyping,
    testing::Values(KeyCase { "Character", true, 'a', -1, 'a', { "KeyPressed 97" } },
        KeyCase { "EnterIsSwallowedAfterEnterPressed", true, 13, -1, 0, { "KeyPressed 13", "EnterPressed" } },
        KeyCase { "HandlerTurningCodeInto13CausesEnterPressed", true, 'a', 13, 0,
            { "KeyPressed 97", "EnterPressed" } },
        KeyCase { "HandlerTurning13IntoAnotherCodePreventsIt", true, 13, 'B', 'B', { "KeyPressed 13" } },
        KeyCase { "HandlerDiscardingWithZero", true, 'a', 0, 0, { "KeyPressed 97" } },
        KeyCase { "HandlerReplacingCharacter", true, 'a', 'x', 'x', { "KeyPressed 97" } },
        KeyCase { "DisabledRaisesNothingAndPassesTheCodeOn", false, 'a', -1, 'a', {} },
        KeyCase { "DisabledEnterRaisesNothing", false, 13, -1, 13, {} }),
    [](const auto& row) { return row.param.name; });

enum class Act { MoveIn, MoveOut, InnerFocusIn, InnerFocusOut, ControlFocusOut, ShowNormal };

struct FlagCase
{
    std::string name;
    std::vector<Act> acts;
    bool highlighted;
    bool focused;
    bool hovering;
    bool captured;
};

class TextBoxFlags : public testing::TestWithParam<FlagCase>
{
};

TEST_P(TextBoxFlags, ColourIsWhatTheLastStepApplied)
{
    const FlagCase& c = GetParam();
    Field field;
    for (const Act act : c.acts) {
        switch (act) {
        case Act::MoveIn:
            field.logic.mouseMove(100, 100, W, H);
            break;
        case Act::MoveOut:
            field.logic.mouseMove(100, H + 1, W, H);
            break;
        case Act::InnerFocusIn:
            field.logic.innerFocusIn();
            break;
        case Act::InnerFocusOut:
            field.logic.innerFocusOut();
            break;
        case Act::ControlFocusOut:
            field.logic.controlFocusOut();
            break;
        case Act::ShowNormal:
            field.logic.showNormal();
            break;
        }
    }
    EXPECT_EQ(field.logic.highlighted(), c.highlighted);
    EXPECT_EQ(field.logic.focused(), c.focused);
    EXPECT_EQ(field.logic.hovering(), c.hovering);
    EXPECT_EQ(field.captured, c.captured);
}

// Hover starts the highlight and capture. Focus then keeps both when the pointer leaves, until
// focus moves on. Losing the control's focus, or showNormal, clears the highlight but keeps hover
// and capture, and only the next report outside ends them.
INSTANTIATE_TEST_SUITE_P(Table, TextBoxFlags,
    testing::Values(FlagCase { "Created", {}, false, false, false, false },
        FlagCase { "HoverStart", { Act::MoveIn }, true, false, true, true },
        FlagCase { "HoverEnd", { Act::MoveIn, Act::MoveOut }, false, false, false, false },
        FlagCase { "FocusHighlights", { Act::InnerFocusIn }, true, true, false, false },
        FlagCase { "FocusKeepsHighlightAndCaptureWhenPointerLeaves",
            { Act::MoveIn, Act::InnerFocusIn, Act::MoveOut }, true, true, true, true },
        FlagCase { "FocusMovingOnTurnsBlackAndReleases",
            { Act::MoveIn, Act::InnerFocusIn, Act::MoveOut, Act::InnerFocusOut, Act::ControlFocusOut }, false,
            false, false, false },
        FlagCase { "ControlLosingFocusKeepsHoverAndCapture",
            { Act::MoveIn, Act::InnerFocusIn, Act::ControlFocusOut }, false, false, true, true },
        FlagCase { "NextReportOutsideEndsHoverAfterControlFocusOut",
            { Act::MoveIn, Act::InnerFocusIn, Act::ControlFocusOut, Act::MoveOut }, false, false, false,
            false },
        FlagCase { "ShowNormalKeepsFlags", { Act::MoveIn, Act::InnerFocusIn, Act::ShowNormal }, false, true,
            true, true },
        FlagCase { "StaysBlackAfterShowNormalWhileHovering", { Act::MoveIn, Act::ShowNormal, Act::MoveIn },
            false, false, true, true },
        FlagCase { "ReportInsideAfterFocusLossStartsHoverAgain",
            { Act::MoveIn, Act::InnerFocusIn, Act::InnerFocusOut, Act::MoveIn }, true, false, true, true }),
    [](const auto& row) { return row.param.name; });

TEST(TextBoxLogic, FocusGainedOnlyWhenEnabledAndAfterHighlight)
{
    Field enabled;
    bool highlightedWhenRaised = false;
    enabled.onKey = [](int&) {};
    enabled.logic.innerFocusIn();
    EXPECT_EQ(enabled.events, std::vector<std::string>({ "FocusGained" }));

    Field disabled;
    disabled.logic.setEnabled(false);
    // A disabled box still highlights on focus but raises no FocusGained.
    disabled.logic.innerFocusIn();
    EXPECT_TRUE(disabled.events.empty());
    EXPECT_TRUE(disabled.logic.highlighted());

    // The FocusGained handler reads the highlight while it runs, which shows the highlight is set
    // before the event is raised; order is used only for its pacer.
    Field order;
    TextBoxLogic logic(order.pacer,
        { [] {}, [](bool) {}, [](int&) {}, [] {}, [&] { highlightedWhenRaised = logic.highlighted(); } });
    logic.innerFocusIn();
    EXPECT_TRUE(highlightedWhenRaised);
}

TEST(TextBoxLogic, HoverEndPauses50Milliseconds)
{
    Field field;
    field.logic.mouseMove(10, 10, W, H);
    // x = −1 lies outside, so hover ends, with one 50 ms pause through the pacer.
    field.logic.mouseMove(-1, 10, W, H);
    EXPECT_EQ(field.pacer.pauses(), std::vector<int>({ 50 }));
}

TEST(TextBoxLogic, Colours)
{
    EXPECT_EQ(TextBoxLogic::normalColour(), QColor(0, 0, 0));
    EXPECT_EQ(TextBoxLogic::highlightColour(), QColor(0, 64, 124));
}

} // namespace
