#include "core/Dispatcher.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every target at once: records each call as one line, throws for the
// calls a test names.
class Targets final : public MainWindowToggle,
                      public DispatchPages,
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
    bool mainVisible = false;
    int warnValue = 0;
    bool cdMissing = false;
    std::string stepText = "5";
    std::vector<std::string> appPaths { "/usr/bin/first", "/opt/second" };
    std::set<std::string> failing;
    std::vector<std::string> calls;

    bool isMainWindowVisible() const override { return mainVisible; }
    void ShowMainWindow(bool show) override { record("ShowMainWindow " + flag(show)); }
    int shutdownWarnValue() const override { return warnValue; }
    bool cdDriveMissing() const override { return cdMissing; }
    std::string volumeStepText() const override { return stepText; }
    void setStatus(const std::string& text) override { record("status " + text); }
    void DoPowerAction(int k) override { record("DoPowerAction " + std::to_string(k)); }
    void setAction(const std::string& strAction) override { record("strAction " + strAction); }
    void setHotKeyShutdown(bool value) override { record("bolHotKeyShutdown " + flag(value)); }
    void load() override { record("load formShutdown"); }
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
    void record(const std::string& call)
    {
        const std::string name = call.substr(0, call.find(' '));
        if (failing.count(name))
            throw std::runtime_error(name);
        calls.push_back(call);
    }
    int m_selected = -1;
};

struct Harness
{
    Targets targets;
    int pumps = 0;
    Dispatcher dispatcher { DispatchTargets { targets, targets, targets, targets, targets, targets, targets,
                                targets, targets, targets },
        [this] {
            ++pumps;
            targets.calls.push_back("pump");
        } };
};

using Calls = std::vector<std::string>;
const std::string NoDriveStatus = "status No CD Rom is available in your system.";
const Calls VolumeDisplaySteps { "show formVolumeControl", "prcVolumeChanged", "restart tmrHideForm" };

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
    h.dispatcher.HotKeyPressed(c.index);
    EXPECT_EQ(h.targets.calls, c.expected);
}

auto warn(int value)
{
    return [value](Targets& t) { t.warnValue = value; };
}
auto step(const char* text)
{
    return [text](Targets& t) { t.stepText = text; };
}
auto noCdDrive()
{
    return [](Targets& t) { t.cdMissing = true; };
}

INSTANTIATE_TEST_SUITE_P(Plan, DispatcherPressTest,
    testing::Values(PressCase { "ShowsHiddenMainWindow", 0, {}, { "ShowMainWindow true" } },
        PressCase { "HidesVisibleMainWindow", 0, [](Targets& visible) { visible.mainVisible = true; },
            { "ShowMainWindow false" } },
        PressCase { "ShutdownAtOnceWithoutWarning", 1, warn(0), { "DoPowerAction 0" } },
        PressCase { "StandbyAtOnceWithoutWarning", 4, warn(0), { "DoPowerAction 3" } },
        PressCase { "GreyedWarningBoxIsNotTicked", 2, warn(2), { "DoPowerAction 1" } },
        PressCase { "ShutdownWarning", 1, warn(1),
            { "strAction Shutdown", "bolHotKeyShutdown true", "load formShutdown", "pump" } },
        PressCase { "RebootWarning", 2, warn(1),
            { "strAction Reboot", "bolHotKeyShutdown true", "load formShutdown", "pump" } },
        PressCase { "LogoffWarning", 3, warn(1),
            { "strAction Logoff", "bolHotKeyShutdown true", "load formShutdown", "pump" } },
        PressCase { "StandbyWarning", 4, warn(1),
            { "strAction Standby", "bolHotKeyShutdown true", "load formShutdown", "pump" } },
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
    for (int index = 0; index <= 11; ++index) {
        Harness pressed;
        Harness repeated;
        pressed.targets.warnValue = repeated.targets.warnValue = 1;
        pressed.dispatcher.HotKeyPressed(index);
        repeated.dispatcher.HotKeyPressedRepeatedly(index);
        if (index == 8 || index == 9)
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
    const std::vector<FailCase> cases {
        { 8, 0, "StepVolume", VolumeDisplaySteps },
        { 9, 0, "show", { "StepVolume false 5", "prcVolumeChanged", "restart tmrHideForm" } },
        { 5, 0, "SetCDDoor", { "status CD tray is ejected." } },
        { 1, 1, "strAction", { "bolHotKeyShutdown true", "load formShutdown", "pump" } },
        { 2, 1, "load", { "strAction Reboot", "bolHotKeyShutdown true", "pump" } },
        { 10, 0, "select", {} },
    };
    for (const FailCase& c : cases) {
        Harness h;
        h.targets.warnValue = c.warnValue;
        h.targets.failing.insert(c.failing);
        h.dispatcher.HotKeyPressed(c.index);
        EXPECT_EQ(h.targets.calls, c.expected) << "index " << c.index << " failing " << c.failing;
    }
}

TEST(DispatcherTest, ReadsThePagesAtEachPress)
{
    Harness h;
    h.dispatcher.HotKeyPressed(1);
    h.targets.warnValue = 1;
    h.targets.stepText = "10";
    h.dispatcher.HotKeyPressed(1);
    h.dispatcher.HotKeyPressed(8);
    EXPECT_EQ(h.targets.calls,
        (Calls { "DoPowerAction 0", "strAction Shutdown", "bolHotKeyShutdown true", "load formShutdown",
            "pump", "StepVolume true 10", "show formVolumeControl", "prcVolumeChanged",
            "restart tmrHideForm" }));
}

} // namespace
