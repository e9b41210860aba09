/*
 * Tests ScheduledTimer, whose toggle arms or disarms it from three time boxes and whose check runs
 * on each tick. When the set second comes, it either opens the shutdown window or starts the
 * chosen application, then disarms. TimerFixture helpers move a FakeClock on and record saved
 * times, status texts and requested actions. The cases cover padding and validation, ticks that
 * come late or early after stalls and clock changes, midnight, each option, and choosing the
 * application file.
 */
#include "TimerFixture.h"

#include "apps/StorableFileChooser.h"
#include "platform/fake/FakeMessageBox.h"

namespace {

// --- arming and disarming ----------------------------------------------

TEST_F(ScheduledTimerTest, ArmingPadsSingleCharactersSavesAndShowsTheArmedPage)
{
    setBoxes("7", "5", "0");
    timer.toggle();

    // Single characters are padded to two digits before the time is checked and saved as "070500".
    EXPECT_EQ(boxes(), (std::array<std::string, 3> { "07", "05", "00" }));
    EXPECT_EQ(saved, std::vector<std::string> { "070500" });
    EXPECT_TRUE(timer.armed());
    EXPECT_TRUE(page.armedLook);
    EXPECT_EQ(page.status(), "Timer is enabled");
    // The first tick comes just after the next second begins.
    EXPECT_GT(pendingTick(), 1000);
    EXPECT_LE(pendingTick(), 1010);
}

struct InvalidTime
{
    const char* h;
    const char* m;
    const char* s;
};

class InvalidTimes : public ScheduledTimerTest, public testing::WithParamInterface<InvalidTime>
{
};

TEST_P(InvalidTimes, AreRefusedAndNothingChanges)
{
    setBoxes(GetParam().h, GetParam().m, GetParam().s);
    timer.toggle();

    EXPECT_EQ(page.status(), "Invalid timer time, please try again.");
    EXPECT_FALSE(timer.armed());
    EXPECT_FALSE(page.armedLook);
    EXPECT_EQ(pendingTick(), -1);
    EXPECT_TRUE(saved.empty());
}

// A box that is empty, too long, or holds a space, a sign or a letter is refused. Hours run 0 to
// 23, and minutes and seconds 0 to 59.
INSTANTIATE_TEST_SUITE_P(Cases, InvalidTimes,
    testing::Values(InvalidTime { "24", "00", "00" }, InvalidTime { "00", "60", "00" },
        InvalidTime { "00", "00", "60" }, InvalidTime { "", "00", "00" }, InvalidTime { "12", "", "00" },
        InvalidTime { "12", "00", "" }, InvalidTime { "1a", "00", "00" }, InvalidTime { "-1", "00", "00" },
        InvalidTime { " 1", "00", "00" }, InvalidTime { "12", "+5", "00" },
        InvalidTime { "123", "00", "00" }));

TEST_F(ScheduledTimerTest, APaddedBoxStaysPaddedWhenAnotherIsInvalid)
{
    setBoxes("9", "75", "3");
    timer.toggle();
    // Each box is padded before the whole time is checked, so 9 and 3 stay padded even though 75
    // blocks arming.
    EXPECT_EQ(boxes(), (std::array<std::string, 3> { "09", "75", "03" }));
    EXPECT_EQ(page.status(), "Invalid timer time, please try again.");
}

TEST(TimeFromBoxes, TakesTheWholeDay)
{
    EXPECT_EQ(ScheduledTimer::timeFromBoxes("00", "00", "00"), QTime(0, 0, 0));
    EXPECT_EQ(ScheduledTimer::timeFromBoxes("23", "59", "59"), QTime(23, 59, 59));
    EXPECT_EQ(ScheduledTimer::timeFromBoxes("07", "05", "00"), QTime(7, 5, 0));
}

TEST_F(ScheduledTimerTest, DisarmingSavesNothingAndNeverFires)
{
    armFor("12", "00", "00");
    timer.toggle();

    EXPECT_FALSE(timer.armed());
    EXPECT_FALSE(page.armedLook);
    EXPECT_EQ(pendingTick(), -1);
    EXPECT_EQ(page.status(), "Timer is disabled");
    // Only the earlier arming saved a time; disarming adds none.
    EXPECT_EQ(saved.size(), 1u);

    // A tick already on its way does nothing.
    tickAfter(20000);
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_EQ(page.status(), "Timer is disabled");
}

// --- when it fires -------------------------------------------------------

TEST_F(ScheduledTimerTest, FiresOnceWhenTheSetSecondComesAndNeverBefore)
{
    values.setTxtTimerAppPath(existingFile("Editor.bin"));
    armFor("12", "00", "00");

    // Ticks land 5 ms past each second, so this stops one second before the set time.
    tickUntil(QDateTime(today, QTime(11, 59, 59)));
    EXPECT_EQ(clock.currentTime(), QTime(11, 59, 59, 5));
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_TRUE(timer.armed());

    // The pending delay takes the clock just past 12:00:00, where the timer fires.
    tickAfter(std::uint64_t(pendingTick()));
    EXPECT_FALSE(timer.armed());
    EXPECT_FALSE(page.armedLook);
    EXPECT_EQ(pendingTick(), -1);
    EXPECT_EQ(actions.calls, std::vector<std::string> { "start " + values.txtTimerAppPath() });
    EXPECT_EQ(page.statuses.at(page.statuses.size() - 2), "Timer is disabled");
    // The "disabled" status comes before the "opened" one, and the name shown is the file name
    // without its extension.
    EXPECT_EQ(page.status(), "Editor is opened");

    // Later ticks that were already under way find it disarmed.
    tickAfter(1000);
    EXPECT_EQ(actions.calls.size(), 1u);
}

TEST_F(ScheduledTimerTest, ATickOneAndAHalfSecondsLateStillFiresOnce)
{
    values.setTxtTimerAppPath(existingFile("Editor.bin"));
    armFor("12", "00", "00");
    clock.setTime(QTime(11, 59, 59, 5));
    timer.check();
    ASSERT_TRUE(actions.calls.empty());

    // Due at 12:00:00.005; the thread was busy until 12:00:01.505.
    tickAfter(2500);
    EXPECT_EQ(actions.calls.size(), 1u);
    EXPECT_FALSE(timer.armed());
    tickAfter(1000);
    EXPECT_EQ(actions.calls.size(), 1u);
}

// The first tick after a stall, a suspend or a clock change, at a time
// given from the set time 12:00:00: a minute late at most it fires at once;
// later, or before the set time, it fires when the set time next comes.
struct LateTick
{
    const char* name;
    qint64 fromSetTime; // ms
    int daysToWait; // -1: fires at that tick
};

class LateTicks : public ScheduledTimerTest, public testing::WithParamInterface<LateTick>
{
};

TEST_P(LateTicks, FireWithinAMinuteOrWhenTheSetTimeComesAgain)
{
    values.setTxtTimerAppPath(existingFile("Editor.bin"));
    armFor("12", "00", "00");
    tickAfter(1005); // 11:59:51.005
    const QDateTime setTime(today, QTime(12, 0, 0));
    // The clock jumps straight to the set time plus the row's offset, and one check decides.
    clock.setDateTime(setTime.addMSecs(GetParam().fromSetTime));
    timer.check();
    if (GetParam().daysToWait < 0) {
        EXPECT_EQ(actions.calls.size(), 1u);
        EXPECT_FALSE(timer.armed());
        return;
    }
    EXPECT_TRUE(actions.calls.empty());
    ASSERT_TRUE(timer.armed());
    // daysToWait 0 means the set time later on the clock's new date.
    const QDateTime next(clock.currentDateTime().date().addDays(GetParam().daysToWait), QTime(12, 0, 0));
    tickUntil(next.addSecs(-1));
    EXPECT_TRUE(actions.calls.empty());
    tickAfter(std::uint64_t(pendingTick()));
    EXPECT_EQ(actions.calls.size(), 1u);
    EXPECT_FALSE(timer.armed());
    EXPECT_GE(clock.currentDateTime(), next);
    EXPECT_LT(clock.currentDateTime(), next.addSecs(1));
}

constexpr qint64 Second = 1000;
constexpr qint64 Hour = 3600 * Second;
constexpr qint64 Day = 24 * Hour;

INSTANTIATE_TEST_SUITE_P(Cases, LateTicks,
    testing::Values(LateTick { "TwoSeconds", 2 * Second, -1 },
        LateTick { "FiftyNineSeconds", 59 * Second, -1 }, LateTick { "OneMinute", 60 * Second, -1 },
        LateTick { "SixtyOneSeconds", 61 * Second, 1 }, LateTick { "FourHours", 4 * Hour, 1 },
        LateTick { "ThreeDays", 3 * Day + 2 * Hour, 1 },
        // Three days on, that day's set time is the one just passed.
        LateTick { "ThreeDaysOnTheSetTime", 3 * Day + 30 * Second, -1 },
        LateTick { "ClockSetBackAnHour", -Hour - 9 * Second, 0 }),
    [](const testing::TestParamInfo<LateTick>& row) { return std::string(row.param.name); });

TEST_F(ScheduledTimerTest, ATimeAlreadyPastTodayFiresTomorrowAcrossMidnight)
{
    values.setTxtTimerAppPath(existingFile("Editor.bin"));
    clock.setTime(QTime(23, 59, 58, 500));
    armFor("00", "00", "01");
    tickAfter(1000); // 23:59:59.5
    tickAfter(1000); // 00:00:00.5
    EXPECT_TRUE(actions.calls.empty());
    tickAfter(1000); // 00:00:01.5
    // Today's 00:00:01 had passed at arming, so it waits past midnight. The ticks at 23:59:59.5
    // and 00:00:00.5 do nothing.
    EXPECT_EQ(actions.calls.size(), 1u);
}

TEST_F(ScheduledTimerTest, ArmedOnTheSetSecondWaitsForTheNextDay)
{
    values.setTxtTimerAppPath(existingFile("Editor.bin"));
    // Arming inside the set second counts it as already passed, so it waits a full day rather than
    // firing.
    clock.setTime(QTime(12, 0, 0, 300));
    armFor("12", "00", "00");
    tickUntil(QDateTime(today.addDays(1), QTime(11, 59, 59)));
    EXPECT_TRUE(actions.calls.empty());
    tickAfter(std::uint64_t(pendingTick()));
    EXPECT_EQ(actions.calls.size(), 1u);
}

TEST_F(ScheduledTimerTest, AClockSetBackWaitsForTheSetTimeAgain)
{
    values.setTxtTimerAppPath(existingFile("Editor.bin"));
    armFor("11", "00", "00"); // at 11:59:50, so due tomorrow
    tickAfter(1000);
    // The clock is put back to 10:59:58: the set time comes again today,
    // and the jump itself fires nothing.
    clock.setTime(QTime(10, 59, 58));
    timer.check();
    EXPECT_TRUE(actions.calls.empty());
    tickAfter(1000);
    EXPECT_TRUE(actions.calls.empty());
    tickAfter(1000);
    // The second tick after the jump reaches 11:00, which is when it fires.
    EXPECT_EQ(actions.calls.size(), 1u);
}

// --- what it does --------------------------------------------------------

struct PowerOption
{
    int option;
    const char* action;
};

class PowerOptions : public ScheduledTimerTest, public testing::WithParamInterface<PowerOption>
{
};

TEST_P(PowerOptions, OpenTheWarningWindowWithItsOwnCount)
{
    // Option 0 is shutdown and option 1 is reboot. Either one opens formShutdown with its own
    // action instead of acting at once.
    values.selectOptTimer(GetParam().option);
    armFor("11", "59", "51");
    tickAfter(1005);
    EXPECT_EQ(actions.calls,
        (std::vector<std::string> {
            std::string("open formShutdown ") + GetParam().action + " hotkey false" }));
    EXPECT_EQ(page.status(), "Timer is disabled");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerOptions, testing::Values(PowerOption { 0, "Shutdown" }, PowerOption { 1, "Reboot" }));

TEST_F(ScheduledTimerTest, TheOptionIsReadWhenItFires)
{
    values.selectOptTimer(2);
    armFor("11", "59", "52");
    tickAfter(1005);
    // The option changes after arming but before the tick that reaches 11:59:52, and the reboot is
    // what opens.
    values.selectOptTimer(1);
    tickAfter(1000);
    EXPECT_EQ(actions.calls.front(), "open formShutdown Reboot hotkey false");
}

// Cases where firing only disarms: the option and what the path box holds.
struct NothingToDo
{
    int option;
    const char* path; // "folder" and "file" stand for an existing one
};

class NothingToDoCases : public ScheduledTimerTest, public testing::WithParamInterface<NothingToDo>
{
protected:
    // The row's option goes to the fixture's constructor; -1 is the row with no option chosen.
    NothingToDoCases()
        : ScheduledTimerTest(GetParam().option)
    {
    }
};

TEST_P(NothingToDoCases, FiringOnlyDisarms)
{
    const std::string path = GetParam().path;
    values.setTxtTimerAppPath(path == "folder" ? dir.path().toStdString()
            : path == "file"                   ? existingFile("Editor.bin")
                                               : path);
    armFor("11", "59", "51");
    tickAfter(1005);
    EXPECT_FALSE(timer.armed());
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_EQ(page.status(), "Timer is disabled");
}

INSTANTIATE_TEST_SUITE_P(Cases, NothingToDoCases,
    testing::Values(NothingToDo { 2, "Click here to selct application" }, NothingToDo { 2, "folder" },
        NothingToDo { 2, "" }, NothingToDo { -1, "file" }));

TEST_F(ScheduledTimerTest, AFailingActionIsIgnored)
{
    values.setTxtTimerAppPath(existingFile("Editor.bin"));
    actions.failing = { "start" };
    armFor("11", "59", "51");
    tickAfter(1005);
    EXPECT_FALSE(timer.armed());
    // A start that failed is not reported as opened.
    EXPECT_EQ(page.status(), "Timer is disabled");

    actions.failing = { "open" };
    values.selectOptTimer(0);
    armFor("11", "59", "53");
    // Armed about 11:59:51 for 11:59:53, so two seconds of ticks reach it. The failing open leaves
    // no call recorded.
    tickAfter(2000);
    EXPECT_FALSE(timer.armed());
    EXPECT_TRUE(actions.calls.empty());
}

// --- the application -------------------------------------------------

TEST_F(ScheduledTimerTest, PickingTheApplicationTakesAnyFile)
{
    // The surrounding spaces of the answer are trimmed before it goes into the box.
    chooser.answer("  /home/user/notes.txt ");
    timer.pickApplication();

    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].filterName, "All Files (*.*)");
    EXPECT_FALSE(chooser.requests()[0].executablesOnly);
    EXPECT_EQ(values.txtTimerAppPath(), "/home/user/notes.txt");
    // Saved only when the timer is next armed.
    EXPECT_TRUE(saved.empty());
}

// A path the settings file could not keep is refused, and the box keeps
// its path.
TEST_F(ScheduledTimerTest, APickWithALineBreakIsRefused)
{
    FakeMessageBox messages;
    StorableFileChooser files(chooser, messages);
    // Unlike the fixture's timer, this one chooses files through StorableFileChooser, which shows
    // one message for such a path and leaves the box alone.
    ScheduledTimer guarded { ScheduledTimer::Services {
        values, page, clock, actions, actions, files, [] {} } };
    values.setTxtTimerAppPath("/usr/bin/editor");
    chooser.answer("/tmp/odd\nname/tool");
    guarded.pickApplication();
    EXPECT_EQ(values.txtTimerAppPath(), "/usr/bin/editor");
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(ScheduledTimerTest, ACancelledPickKeepsThePath)
{
    values.setTxtTimerAppPath("/usr/bin/editor");
    // No answer is set on the chooser, so the pick is cancelled and the box keeps its path.
    timer.pickApplication();
    EXPECT_EQ(values.txtTimerAppPath(), "/usr/bin/editor");
}

} // namespace
