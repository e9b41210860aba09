#pragma once

#include "apps/ProgramStarter.h"
#include "controls/StatusLine.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileChooser.h"
#include "power/PowerActions.h"
#include "timer/ScheduledTimer.h"
#include "timer/TimerModel.h"
#include "timer/TimerPageView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The Timer page's controls as plain values and the status line, which
// keeps every text in order; tmrTimer keeps its pending delay (-1 while
// stopped).
class FakeTimerPage final : public TimerPageView, public StatusLine
{
public:
    void showTimerArmed(bool isArmed) override { armedLook = isArmed; }
    void startTmrTimer(int delayMs) override { pendingTick = delayMs; }
    void stopTmrTimer() override { pendingTick = -1; }
    void focusCmdTimer() override { events.push_back("focus cmdTimer"); }
    void showTimerAppPathNormal() override { events.push_back("ShowNormal"); }
    void setStatus(const std::string& text) override { statuses.push_back(text); }

    std::string status() const { return statuses.empty() ? std::string() : statuses.back(); }

    bool armedLook = false;
    int pendingTick = -1;
    std::vector<std::string> events;
    std::vector<std::string> statuses;
};

// The warning window and the program starter, recording each call as one
// line; a call named in `failing` throws instead.
class RecordingActions final : public ShutdownWarning, public ProgramStarter
{
public:
    void open(PowerAction action, bool hotKeyShutdown) override
    {
        record("open formShutdown " + std::string(PowerActionName(action)) + " hotkey "
            + (hotKeyShutdown ? "true" : "false"));
    }
    void startProgram(const std::string& path) override { record("start " + path); }

    std::set<std::string> failing;
    std::vector<std::string> calls;

private:
    void record(const std::string& call)
    {
        if (failing.count(call.substr(0, call.find(' '))))
            throw std::runtime_error(call);
        calls.push_back(call);
    }
};

// A scheduled timer over the fakes, at 11:59:50 on a fixed day. The saver
// records the three box texts it finds.
class ScheduledTimerTest : public ::testing::Test
{
protected:
    // The option chosen on the page, none for -1.
    explicit ScheduledTimerTest(int option = 2)
    {
        clock.setDateTime(QDateTime(today, QTime(11, 59, 50)));
        if (option >= 0)
            values.selectOptTimer(option);
        values.setTxtTimerAppPath("Click here to selct application");
    }

    const QDate today { 2026, 3, 2 };

    void setBoxes(const std::string& h, const std::string& m, const std::string& s)
    {
        values.setTxtTimer(0, h);
        values.setTxtTimer(1, m);
        values.setTxtTimer(2, s);
    }
    std::array<std::string, 3> boxes() const
    {
        return { values.txtTimer(0), values.txtTimer(1), values.txtTimer(2) };
    }
    // Arms for h:m:s.
    void armFor(const std::string& h, const std::string& m, const std::string& s)
    {
        setBoxes(h, m, s);
        timer.cmdTimer_Click();
        ASSERT_TRUE(timer.armed());
    }
    // The clock moves on by ms and tmrTimer ticks.
    void tickAfter(std::uint64_t ms)
    {
        clock.advance(ms);
        timer.tmrTimer_Timer();
    }
    // Ticks as tmrTimer asks, while armed and until the clock reaches end.
    int tickUntil(const QDateTime& end)
    {
        int ticks = 0;
        while (timer.armed() && clock.currentDateTime() < end) {
            tickAfter(std::uint64_t(page.pendingTick));
            ++ticks;
        }
        return ticks;
    }
    // A file that exists, with a path of the given name.
    std::string existingFile(const std::string& name)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path.toStdString();
    }

    TimerModel values;
    FakeTimerPage page;
    FakeClock clock;
    RecordingActions actions;
    FakeFileChooser chooser;
    std::vector<std::string> saved;
    QTemporaryDir dir;
    ScheduledTimer timer { ScheduledTimer::Services { values, page, page, clock, actions, actions, chooser,
        [this] { saved.push_back(values.txtTimer(0) + values.txtTimer(1) + values.txtTimer(2)); } } };
};
