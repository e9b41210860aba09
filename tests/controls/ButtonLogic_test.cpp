/*
 * Tests the state machines behind the command and tab buttons without any widget. Each logic
 * object takes ButtonHooks for update, capture and click, and the command button also takes a
 * pacer. The tests drive them with mouseMove, press, release and showUnclick. Table rows check the
 * face, the hovering flag, the capture and the click count after each sequence. Other tests check
 * the bounds test, the pauses, the order of capture and Click, deletion inside a click handler,
 * and the colours. TabColumn models tabs that share one capture, to check that only the last pick
 * looks selected.
 */
#include "controls/CommandButtonLogic.h"
#include "controls/TabButtonLogic.h"
#include "platform/fake/FakePacer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A 1800 x 375 twip button. Movement reports are relative to the face while
// it holds the capture; the face lies 45 twips inside the control.
constexpr double W = 1800;
// W and H are the control size passed with every report; the bounds rows show that reports up to W
// and H inclusive count as inside.
constexpr double H = 375;

// Steps a table row can take. ShowUnclick exists only on tabs, and a tab has no press, so Press
// does nothing to it.
enum class Do { MoveIn, MoveOut, Press, Release, ShowUnclick };

struct Move
{
    double x;
    double y;
};

// Records what a state machine asked of its widget.
struct Recorder
{
    int clicks = 0;
    int updates = 0;
    bool captured = false;
    std::vector<std::string> log;

    // Hooks in the order update, capture, click. The lambdas hold this, so the recorder must
    // outlive any logic given these hooks.
    ButtonHooks hooks()
    {
        return {
            [this] { ++updates; },
            [this](bool on) {
                captured = on;
                log.push_back(on ? "capture" : "release");
            },
            [this] {
                ++clicks;
                log.push_back("Click");
            },
        };
    }
};

using Face = CommandButtonLogic::Face;

struct CommandCase
{
    std::string name;
    std::vector<Do> steps;
    Face face;
    bool hovering;
    bool captured;
    int clicks;
    double captionShift;
};

class CommandButtonTransitions : public testing::TestWithParam<CommandCase>
{
};

TEST_P(CommandButtonTransitions, EndsInExpectedState)
{
    const CommandCase& c = GetParam();
    FakePacer pacer;
    Recorder recorder;
    CommandButtonLogic button(pacer, recorder.hooks());
    for (const Do step : c.steps) {
        switch (step) {
        case Do::MoveIn:
            // (100, 100) lies inside 0..W by 0..H, while x = -1 lies just left of the face.
            button.mouseMove(100, 100, W, H);
            break;
        case Do::MoveOut:
            button.mouseMove(-1, 100, W, H);
            break;
        case Do::Press:
            button.press();
            break;
        case Do::Release:
            button.release();
            break;
        case Do::ShowUnclick:
            FAIL() << "not a command button step";
        }
    }
    EXPECT_EQ(button.face(), c.face);
    EXPECT_EQ(button.hovering(), c.hovering);
    EXPECT_EQ(recorder.captured, c.captured);
    EXPECT_EQ(recorder.clicks, c.clicks);
    // Each press adds 8 to captionShift until a release clears it: 8 after one press, and 16 after
    // a second press made while the pointer is outside.
    EXPECT_EQ(button.captionShift(), c.captionShift);
}

// Rows worth noting: the first report counts as entering even from outside, a click ends with the
// Hover face but hovering false, and a second click raises nothing unless a movement report comes
// between the clicks.
INSTANTIATE_TEST_SUITE_P(Table, CommandButtonTransitions,
    testing::Values(CommandCase { "Created", {}, Face::Normal, false, false, 0, 0 },
        CommandCase { "MoveOverStartsHover", { Do::MoveIn }, Face::Hover, true, true, 0, 0 },
        CommandCase {
            "MoveInsideWhileHoveringKeepsHover", { Do::MoveIn, Do::MoveIn }, Face::Hover, true, true, 0, 0 },
        CommandCase { "MoveOutsideEndsHover", { Do::MoveIn, Do::MoveOut }, Face::Normal, false, false, 0, 0 },
        CommandCase { "FirstReportMayComeFromOutside", { Do::MoveOut }, Face::Hover, true, true, 0, 0 },
        CommandCase {
            "PressShowsPressedAndShiftsCaption", { Do::MoveIn, Do::Press }, Face::Pressed, true, true, 0, 8 },
        CommandCase { "ClickRaisesClickAndLeavesHoverColourWithFlagClear",
            { Do::MoveIn, Do::Press, Do::Release }, Face::Hover, false, true, 1, 0 },
        CommandCase { "ReportOutsideWhilePressedTurnsBlackKeepingShift",
            { Do::MoveIn, Do::Press, Do::MoveOut }, Face::Normal, false, false, 0, 8 },
        CommandCase { "FurtherPressBeforeLayoutShiftsAgain",
            { Do::MoveIn, Do::Press, Do::MoveOut, Do::Press }, Face::Pressed, false, false, 0, 16 },
        CommandCase { "SecondClickWithoutMovementRaisesNothing",
            { Do::MoveIn, Do::Press, Do::Release, Do::Press, Do::Release }, Face::Hover, false, true, 1, 0 },
        CommandCase { "SecondClickAfterMovementRaisesClick",
            { Do::MoveIn, Do::Press, Do::Release, Do::MoveIn, Do::Press, Do::Release }, Face::Hover, false,
            true, 2, 0 },
        CommandCase { "LeavingInOneJumpAfterAClickEndsTheLitLook",
            { Do::MoveIn, Do::Press, Do::Release, Do::MoveOut }, Face::Normal, false, false, 1, 0 },
        CommandCase { "ReportAfterReleaseStartsHoverAgain",
            { Do::MoveIn, Do::Press, Do::Release, Do::MoveIn }, Face::Hover, true, true, 1, 0 },
        CommandCase {
            "ReleaseWithoutHoverRaisesNothing", { Do::Press, Do::Release }, Face::Hover, false, true, 0, 0 }),
    [](const auto& row) { return row.param.name; });

// One report made after entering at (10, 10), and whether it should count as outside.
struct Bounds
{
    std::string name;
    Move report;
    bool outside;
};

class CommandButtonBounds : public testing::TestWithParam<Bounds>
{
};

// The face reports relative to itself, so the limits in control terms are
// its own left and top edges, and 45 twips beyond the right and bottom.
TEST_P(CommandButtonBounds, OutsideTestAgainstControlSize)
{
    FakePacer pacer;
    Recorder recorder;
    CommandButtonLogic button(pacer, recorder.hooks());
    button.mouseMove(10, 10, W, H);
    // The first report starts hover, so the second one tests only the outside check.
    button.mouseMove(GetParam().report.x, GetParam().report.y, W, H);
    EXPECT_EQ(button.face(), GetParam().outside ? Face::Normal : Face::Hover);
    EXPECT_EQ(button.hovering(), !GetParam().outside);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandButtonBounds,
    testing::Values(Bounds { "LeftEdge", { 0, 10 }, false }, Bounds { "LeftOfEdge", { -1, 10 }, true },
        Bounds { "TopEdge", { 10, 0 }, false }, Bounds { "AboveEdge", { 10, -1 }, true },
        Bounds { "RightLimit", { W, 10 }, false }, Bounds { "BeyondRightLimit", { W + 1, 10 }, true },
        Bounds { "BottomLimit", { 10, H }, false }, Bounds { "BeyondBottomLimit", { 10, H + 1 }, true }),
    [](const auto& row) { return row.param.name; });

TEST(CommandButtonLogic, PausesAndServesEventsBeforeHoverEndAndRelease)
{
    FakePacer pacer;
    Recorder recorder;
    CommandButtonLogic button(pacer, recorder.hooks());
    button.mouseMove(10, 10, W, H);
    // A report inside makes no pause. The report outside pauses for 10 and serves events once
    // before hover ends, and release does the same.
    EXPECT_TRUE(pacer.pauses().empty());
    button.mouseMove(-5, 10, W, H);
    EXPECT_EQ(pacer.pauses(), std::vector<int>({ 10 }));
    EXPECT_EQ(pacer.pumps(), 1);
    button.press();
    button.release();
    EXPECT_EQ(pacer.pauses(), std::vector<int>({ 10, 10 }));
    EXPECT_EQ(pacer.pumps(), 2);
}

TEST(CommandButtonLogic, ReleaseCapturesShowsHoverThenRaisesClickWithFlagStillSet)
{
    FakePacer pacer;
    Recorder recorder;
    ButtonHooks hooks = recorder.hooks();
    CommandButtonLogic* button = nullptr;
    bool hoveringDuringClick = false;
    Face faceDuringClick = Face::Normal;
    // The handler reaches the logic through a pointer that is set as soon as the logic exists,
    // before any event can run the handler.
    hooks.click = [&] {
        hoveringDuringClick = button->hovering();
        faceDuringClick = button->face();
        recorder.log.push_back("Click");
    };
    CommandButtonLogic logic(pacer, hooks);
    button = &logic;
    logic.mouseMove(10, 10, W, H);
    logic.press();
    // Drops the capture logged by the first report, so the log holds only what release does.
    recorder.log.clear();
    logic.release();
    // Release captures again and then raises Click while hovering is still true and the face is
    // Hover; hovering is false only after Click returns.
    EXPECT_EQ(recorder.log, std::vector<std::string>({ "capture", "Click" }));
    EXPECT_TRUE(hoveringDuringClick);
    EXPECT_EQ(faceDuringClick, Face::Hover);
    EXPECT_FALSE(logic.hovering());
}

// A Click handler may close the window that holds the button.
TEST(CommandButtonLogic, ButtonDeletedByItsClickHandlerIsLeftAlone)
{
    FakePacer pacer;
    Recorder recorder;
    ButtonHooks hooks = recorder.hooks();
    std::unique_ptr<CommandButtonLogic> button;
    // Resetting the pointer inside Click destroys the logic while release is still running; the
    // test expects release to touch nothing after that.
    hooks.click = [&] { button.reset(); };
    button = std::make_unique<CommandButtonLogic>(pacer, hooks);
    button->mouseMove(10, 10, W, H);
    button->press();
    button->release();
    EXPECT_EQ(button, nullptr);
}

TEST(CommandButtonLogic, Colours)
{
    EXPECT_EQ(CommandButtonLogic::colour(Face::Normal), QColor(0, 0, 0));
    EXPECT_EQ(CommandButtonLogic::colour(Face::Hover), QColor(0, 0, 130));
    EXPECT_EQ(CommandButtonLogic::colour(Face::Pressed), QColor(128, 128, 255));
}

using TabFace = TabButtonLogic::Face;

// Tabs have no caption shift, so a tab row has no such column.
struct TabCase
{
    std::string name;
    std::vector<Do> steps;
    TabFace face;
    bool hovering;
    bool captured;
    int clicks;
};

class TabButtonTransitions : public testing::TestWithParam<TabCase>
{
};

TEST_P(TabButtonTransitions, EndsInExpectedState)
{
    const TabCase& c = GetParam();
    Recorder recorder;
    TabButtonLogic tab(recorder.hooks());
    for (const Do step : c.steps) {
        switch (step) {
        case Do::MoveIn:
            // The tab is 1650 x 450, so 1651 is just past the right limit.
            tab.mouseMove(100, 100, 1650, 450);
            break;
        case Do::MoveOut:
            tab.mouseMove(1651, 100, 1650, 450);
            break;
        case Do::Press:
            // A tab has no press, so this step does nothing; rows use it to show that pressing
            // changes nothing.
            break;
        case Do::Release:
            tab.release();
            break;
        case Do::ShowUnclick:
            tab.showUnclick();
            break;
        }
    }
    EXPECT_EQ(tab.face(), c.face);
    EXPECT_EQ(tab.hovering(), c.hovering);
    EXPECT_EQ(recorder.captured, c.captured);
    EXPECT_EQ(recorder.clicks, c.clicks);
}

// Rows worth noting: release clicks and selects even without hover, a report outside ends the
// Selected look, and showUnclick gives the Normal face and drops hover and capture, so the next
// report starts hover again.
INSTANTIATE_TEST_SUITE_P(Table, TabButtonTransitions,
    testing::Values(TabCase { "Created", {}, TabFace::Normal, false, false, 0 },
        TabCase { "MoveOverStartsHover", { Do::MoveIn }, TabFace::Hover, true, true, 0 },
        TabCase { "MoveOutsideEndsHover", { Do::MoveIn, Do::MoveOut }, TabFace::Normal, false, false, 0 },
        TabCase { "PressChangesNothing", { Do::MoveIn, Do::Press }, TabFace::Hover, true, true, 0 },
        TabCase { "ReleaseClicksAndSelects", { Do::MoveIn, Do::Press, Do::Release }, TabFace::Selected, true,
            true, 1 },
        TabCase { "ReportsInsideKeepSelectedLook", { Do::MoveIn, Do::Release, Do::MoveIn, Do::MoveIn },
            TabFace::Selected, true, true, 1 },
        TabCase { "ReportOutsideEndsSelectedLook", { Do::MoveIn, Do::Release, Do::MoveOut }, TabFace::Normal,
            false, false, 1 },
        TabCase { "ShowUnclickGivesNormalAtOnce",
            { Do::MoveIn, Do::Release, Do::MoveOut, Do::Release, Do::ShowUnclick }, TabFace::Normal, false,
            false, 2 },
        TabCase { "ShowUnclickGivesBackHoverAndCapture", { Do::MoveIn, Do::Release, Do::ShowUnclick },
            TabFace::Normal, false, false, 1 },
        TabCase { "ReportAfterShowUnclickStartsHover", { Do::Release, Do::ShowUnclick, Do::MoveOut },
            TabFace::Hover, true, true, 1 },
        TabCase { "ReleaseWithoutHoverStillClicks", { Do::Release }, TabFace::Selected, false, false, 1 }),
    [](const auto& row) { return row.param.name; });

// A column of tabs as the main window has them: one mouse capture for all,
// movement reports going to its holder or else to the tab under the
// pointer, and a pick of another tab unclicking the one picked before.
class TabColumn
{
public:
    // Each tab's capture hook keeps m_holder as the index of the tab that holds the capture, or
    // -1, and its click hook passes the pick to clicked.
    explicit TabColumn(int count)
    {
        for (int index = 0; index < count; ++index)
            m_tabs.push_back(std::make_unique<TabButtonLogic>(ButtonHooks {
                [] {},
                [this, index](bool captured) {
                    // Losing the capture clears m_holder only if this tab held it, so a release
                    // from an older holder cannot clear a newer one.
                    if (captured)
                        m_holder = index;
                    else if (m_holder == index)
                        m_holder = -1;
                },
                [this, index] { clicked(index); },
            }));
    }

    // The pointer moves onto a tab; a holder elsewhere sees it outside
    // first, as the real capture does.
    void pointTo(int index)
    {
        // Two reports are sent. If another tab holds the capture, the first goes to it as a report
        // outside, which ends its hover and capture, so the second reaches the target as inside.
        // With no holder, both go to the target.
        for (int report = 0; report < 2; ++report) {
            const int target = m_holder >= 0 ? m_holder : index;
            // 1651 is past the 1650 width, so a holder other than the target sees the pointer
            // outside.
            tab(target).mouseMove(target == index ? 100 : 1651, 100, 1650, 450);
        }
    }
    void clickTab(int index)
    {
        pointTo(index);
        tab(index).release();
    }
    // Enter on the focused tab.
    void pickByKey(int index) { tab(index).release(); }

    std::vector<int> selected() const
    {
        std::vector<int> result;
        for (std::size_t index = 0; index < m_tabs.size(); ++index)
            if (m_tabs[index]->face() == TabFace::Selected)
                result.push_back(int(index));
        return result;
    }

private:
    TabButtonLogic& tab(int index) { return *m_tabs[std::size_t(index)]; }
    // Unclicks the tab picked before, unless the same tab is picked again; picking the open tab
    // again leaves it selected.
    void clicked(int index)
    {
        if (m_current >= 0 && m_current != index)
            tab(m_current).showUnclick();
        m_current = index;
    }

    std::vector<std::unique_ptr<TabButtonLogic>> m_tabs;
    // -1 while no tab holds the capture.
    int m_holder = -1;
    // -1 until the first pick.
    int m_current = -1;
};

struct Pick
{
    enum By { Mouse, Key } by;
    int tab;
};

struct ColumnCase
{
    std::string name;
    std::vector<Pick> picks;
    std::vector<int> selected;
};

class TabColumnPicks : public testing::TestWithParam<ColumnCase>
{
};

TEST_P(TabColumnPicks, OnlyTheTabPickedLastLooksSelected)
{
    TabColumn column(8);
    for (const Pick& pick : GetParam().picks) {
        if (pick.by == Pick::Mouse)
            column.clickTab(pick.tab);
        else
            column.pickByKey(pick.tab);
    }
    EXPECT_EQ(column.selected(), GetParam().selected);
}

// In KeyWhileThePointerRestsOnTheOldTab, tab 0 still holds the capture after its click; picking
// tab 3 by key unclicks tab 0 through showUnclick, which also gives back that capture.
INSTANTIATE_TEST_SUITE_P(Table, TabColumnPicks,
    testing::Values(
        ColumnCase { "KeysDownTheColumn",
            { { Pick::Key, 0 }, { Pick::Key, 1 }, { Pick::Key, 2 }, { Pick::Key, 3 }, { Pick::Key, 4 } },
            { 4 } },
        ColumnCase { "MouseAfterMouse", { { Pick::Mouse, 0 }, { Pick::Mouse, 1 } }, { 1 } },
        ColumnCase { "MouseAfterKeys", { { Pick::Key, 0 }, { Pick::Key, 5 }, { Pick::Mouse, 2 } }, { 2 } },
        ColumnCase { "KeyWhileThePointerRestsOnTheOldTab", { { Pick::Mouse, 0 }, { Pick::Key, 3 } }, { 3 } },
        ColumnCase { "KeyBackToTheOpenTab", { { Pick::Key, 6 }, { Pick::Key, 6 } }, { 6 } },
        ColumnCase { "KeysAfterMouseAndBack",
            { { Pick::Mouse, 1 }, { Pick::Key, 2 }, { Pick::Key, 7 }, { Pick::Mouse, 1 } }, { 1 } }),
    [](const auto& row) { return row.param.name; });

TEST(TabButtonLogic, ClickHandlersRunBeforeTheFaceTurnsBlack)
{
    Recorder recorder;
    ButtonHooks hooks = recorder.hooks();
    TabButtonLogic* tab = nullptr;
    TabFace faceDuringClick = TabFace::Selected;
    hooks.click = [&] { faceDuringClick = tab->face(); };
    TabButtonLogic logic(hooks);
    tab = &logic;
    logic.mouseMove(10, 10, 1650, 450);
    logic.release();
    // Click runs while the face is still Hover; the face becomes Selected only after the handler
    // returns.
    EXPECT_EQ(faceDuringClick, TabFace::Hover);
    EXPECT_EQ(logic.face(), TabFace::Selected);
}

TEST(TabButtonLogic, TabDeletedByItsClickHandlerIsLeftAlone)
{
    Recorder recorder;
    ButtonHooks hooks = recorder.hooks();
    std::unique_ptr<TabButtonLogic> tab;
    hooks.click = [&] { tab.reset(); };
    tab = std::make_unique<TabButtonLogic>(hooks);
    // Release with no hover still clicks, and the handler destroys the tab; the test expects
    // release to leave it alone after that.
    tab->release();
    EXPECT_EQ(tab, nullptr);
}

TEST(TabButtonLogic, Colours)
{
    EXPECT_EQ(TabButtonLogic::colour(TabFace::Normal), QColor(0, 0, 120));
    EXPECT_EQ(TabButtonLogic::colour(TabFace::Hover), QColor(0, 0, 180));
    EXPECT_EQ(TabButtonLogic::colour(TabFace::Selected), QColor(0, 0, 0));
}

} // namespace
