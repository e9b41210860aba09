/*
 * Checks which actions the Dispatcher takes for each hotkey index, through one Targets object that
 * stands in for every target and records each call as a line. The pages are real models, so
 * settings such as the shutdown warning box and the volume step are read from them at each press.
 * A Harness builds the targets before the Dispatcher and gives it a pump that is recorded as well,
 * so a test sees the order of every call. Further tests check that only the volume keys act on
 * repeats, that one failing call never stops the later steps, and that page changes between
 * presses take effect.
 */
#include "core/Dispatcher.h"
#include "hotkeys/HotkeySlots.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every target at once, over the real page models: records each call as
// one line, throws for the calls a test names.
class Targets final : public MainWindowToggle,
                      public StatusLine,
                      public PowerActions,
                      public ShutdownWarning,
                      public CdTray,
                      public VideoCdPlayer,
                      public VolumeStepper,
                      public VolumeDisplay,
                      public ApplicationList,
                      public ProgramStarter
{
public:
    // Every volume press starts with a step of "5" unless a test sets another.
    Targets() { volumePage.setTxtVolume(2, "5"); }

    ShutdownModel shutdownPage;
    CdModel cdPage;
    VolumeModel volumePage;
    bool mainVisible = false;
    std::vector<std::string> appPaths { "/usr/bin/first", "/opt/second" };
    // Names of calls that throw instead of being recorded, matched on the text before the first
    // space.
    std::set<std::string> failing;
    std::vector<std::string> calls;

    bool isMainWindowVisible() const override { return mainVisible; }
    void showWindow(bool show) override { record("showWindow " + flag(show)); }
    void setStatus(const std::string& text) override { record("status " + text); }
    void DoPowerAction(PowerAction action) override
    {
        record("DoPowerAction " + std::string(PowerActionName(action)));
    }
    void open(PowerAction action, bool hotKeyShutdown) override
    {
        record("open " + std::string(PowerActionName(action)) + " hotkey " + flag(hotKeyShutdown));
    }
    void SetCDDoor(bool open) override { record("SetCDDoor " + flag(open)); }
    void PlayVideoCD() override { record("PlayVideoCD"); }
    void StepVolume(bool up, int step) override
    {
        record("StepVolume " + flag(up) + " " + std::to_string(step));
    }
    void showDisplay() override { record("show formVolumeControl"); }
    void prcVolumeChanged() override { record("prcVolumeChanged"); }
    void restartHideTimer() override { record("restart tmrHideForm"); }
    bool selectApplication(int n) override
    {
        record("select " + std::to_string(n));
        if (n < 0 || n >= static_cast<int>(appPaths.size()))
            return false;
        m_selected = n;
        return true;
    }
    std::string selectedApplicationPath() const override
    {
        return m_selected < 0 ? "" : appPaths[m_selected];
    }
    void startProgram(const std::string& path) override { record("start " + path); }

private:
    static std::string flag(bool value) { return value ? "true" : "false"; }
    // Example: "show formVolumeControl" has the name "show", so listing "show" in failing makes
    // showDisplay throw.
    void record(const std::string& call)
    {
        const std::string name = call.substr(0, call.find(' '));
        // A failing call throws before it is recorded, so it never appears in calls.
        if (failing.count(name))
            throw std::runtime_error(name);
        calls.push_back(call);
    }
    // -1 until a selection succeeds, when selectedApplicationPath gives "".
    int m_selected = -1;
};

struct Harness
{
    Targets targets;
    int pumps = 0;
    // targets is declared before dispatcher, so it is built before the Dispatcher takes it and its
    // pages.
    Dispatcher dispatcher { DispatchTargets { targets, targets.shutdownPage, targets.cdPage,
                                targets.volumePage, targets, targets, targets, targets, targets, targets,
                                targets, targets, targets },
        [this] {
            // The pump is recorded among the calls, so a test sees where it ran.
            ++pumps;
            targets.calls.push_back("pump");
        } };
};

using Calls = std::vector<std::string>;
const std::string NoDriveStatus = "status No CD Rom is available in your system.";
// The steps every volume key press ends with, even when the step itself is skipped.
const Calls VolumeDisplaySteps { "show formVolumeControl", "prcVolumeChanged", "restart tmrHideForm" };

// An empty step gives the display steps alone, as when the step text cannot be used.
Calls volumeCalls(const std::string& step)
{
    Calls calls;
    if (!step.empty())
        calls.push_back(step);
    calls.insert(calls.end(), VolumeDisplaySteps.begin(), VolumeDisplaySteps.end());
    return calls;
}

struct PressCase
{
    const char* name;
    int index;
    std::function<void(Targets&)> setUp;
    Calls expected;
};

class DispatcherPressTest : public testing::TestWithParam<PressCase>
{
};

TEST_P(DispatcherPressTest, RunsTheActionOfTheIndex)
{
    const PressCase& c = GetParam();
    Harness h;
    if (c.setUp)
        c.setUp(h.targets);
    h.dispatcher.pressed(c.index);
    EXPECT_EQ(h.targets.calls, c.expected);
}

auto warn(int value)
{
    // 0 leaves the warning box clear, 1 ticks it; 2 is the greyed box, which counts as clear.
    return [value](Targets& t) { t.shutdownPage.setChkShutdownWarn(value); };
}
auto step(const char* text)
{
    return [text](Targets& t) { t.volumePage.setTxtVolume(2, text); };
}
auto noCdDrive()
{
    // An empty drive name means no drive, so each CD action only writes the status line.
    return [](Targets& t) { t.cdPage.showCDDrive(""); };
}

INSTANTIATE_TEST_SUITE_P(Plan, DispatcherPressTest,
    testing::Values(PressCase { "ShowsHiddenMainWindow", 0, {}, { "showWindow true" } },
        PressCase { "HidesVisibleMainWindow", 0, [](Targets& visible) { visible.mainVisible = true; },
            { "showWindow false" } },
        PressCase { "ShutdownAtOnceWithoutWarning", 1, warn(0), { "DoPowerAction Shutdown" } },
        PressCase { "StandbyAtOnceWithoutWarning", 4, warn(0), { "DoPowerAction Standby" } },
        PressCase { "GreyedWarningBoxIsNotTicked", 2, warn(2), { "DoPowerAction Reboot" } },
        PressCase { "ShutdownWarning", 1, warn(1), { "open Shutdown hotkey true", "pump" } },
        PressCase { "RebootWarning", 2, warn(1), { "open Reboot hotkey true", "pump" } },
        PressCase { "LogoffWarning", 3, warn(1), { "open Logoff hotkey true", "pump" } },
        PressCase { "StandbyWarning", 4, warn(1), { "open Standby hotkey true", "pump" } },
        PressCase { "EjectsTray", 5, {}, { "SetCDDoor true", "status CD tray is ejected." } },
        PressCase { "ClosesTray", 6, {}, { "SetCDDoor false", "status CD tray is closed." } },
        PressCase { "PlaysVideoCd", 7, {}, { "PlayVideoCD" } },
        PressCase { "NoDriveNoEject", 5, noCdDrive(), { NoDriveStatus } },
        PressCase { "NoDriveNoClose", 6, noCdDrive(), { NoDriveStatus } },
        PressCase { "NoDriveNoVideoCd", 7, noCdDrive(), { NoDriveStatus } },
        PressCase { "VolumeUp", 8, step("5"), volumeCalls("StepVolume true 5") },
        PressCase { "VolumeDown", 9, step("5"), volumeCalls("StepVolume false 5") },
        PressCase { "HalfRoundsDownToEven", 8, step("2.5"), volumeCalls("StepVolume true 2") },
        PressCase { "HalfRoundsUpToEven", 9, step("3.5"), volumeCalls("StepVolume false 4") },
        PressCase { "SpacesAroundStep", 8, step(" 7 "), volumeCalls("StepVolume true 7") },
        PressCase { "TextStepSkipsStepButShowsDisplay", 8, step("abc"), volumeCalls("") },
        PressCase { "EmptyStepSkipsStep", 9, step(""), volumeCalls("") },
        PressCase { "OverflowingStepSkipsStep", 8, step("40000"), volumeCalls("") },
        PressCase { "FirstApplication", 10, {}, { "select 0", "start /usr/bin/first" } },
        PressCase { "SecondApplication", 11, {}, { "select 1", "start /opt/second" } },
        PressCase { "MissingApplicationStartsNothing", 12, {}, { "select 2" } }),
    [](const testing::TestParamInfo<PressCase>& row) { return std::string(row.param.name); });

TEST(DispatcherTest, RepeatsActOnTheVolumeKeysOnly)
{
    // The warning box is ticked so the power keys would open the warning; a repeat must not.
    for (int index = 0; index <= 11; ++index) {
        Harness pressed;
        Harness repeated;
        pressed.targets.shutdownPage.setChkShutdownWarn(1);
        repeated.targets.shutdownPage.setChkShutdownWarn(1);
        pressed.dispatcher.pressed(index);
        repeated.dispatcher.repeated(index);
        // A repeated volume key acts as a fresh press, with the same calls in the same order.
        if (index == HotkeySlot::VolumeUp || index == HotkeySlot::VolumeDown)
            EXPECT_EQ(repeated.targets.calls, pressed.targets.calls) << "index " << index;
        else
            EXPECT_TRUE(repeated.targets.calls.empty()) << "index " << index;
    }
}

TEST(DispatcherTest, FailingStepNeverStopsTheSteps)
{
    struct FailCase
    {
        int index;
        int warnValue;
        std::string failing;
        Calls expected;
    };
    // Example: with "open" failing on index 2, the warning does not open but the pump still runs,
    // leaving only "pump".
    const std::vector<FailCase> cases {
        { 8, 0, "StepVolume", VolumeDisplaySteps },
        { 9, 0, "show", { "StepVolume false 5", "prcVolumeChanged", "restart tmrHideForm" } },
        { 5, 0, "SetCDDoor", { "status CD tray is ejected." } },
        { 2, 1, "open", { "pump" } },
        { 10, 0, "select", {} },
    };
    for (const FailCase& c : cases) {
        Harness h;
        h.targets.shutdownPage.setChkShutdownWarn(c.warnValue);
        h.targets.failing.insert(c.failing);
        h.dispatcher.pressed(c.index);
        EXPECT_EQ(h.targets.calls, c.expected) << "index " << c.index << " failing " << c.failing;
    }
}

TEST(DispatcherTest, ReadsThePagesAtEachPress)
{
    Harness h;
    // ShutdownModel's own default leaves the warning clear, so the first press shuts down at once;
    // the later presses read the ticked box and the step of 10.
    h.dispatcher.pressed(1);
    h.targets.shutdownPage.setChkShutdownWarn(1);
    h.targets.volumePage.setTxtVolume(2, "10");
    h.dispatcher.pressed(1);
    h.dispatcher.pressed(8);
    EXPECT_EQ(h.targets.calls,
        (Calls { "DoPowerAction Shutdown", "open Shutdown hotkey true", "pump", "StepVolume true 10",
            "show formVolumeControl", "prcVolumeChanged", "restart tmrHideForm" }));
}

} // namespace
