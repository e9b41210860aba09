#pragma once

#include "apps/ProgramStarter.h"
#include "controls/StatusLine.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileChooser.h"
#include "power/PowerActions.h"
#include "timer/ScheduledTimer.h"
#include "timer/TimerModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// What the Timer page shows: whether the timer is armed, as last signalled,
// and the status line, which keeps every text in order.
class FakeTimerPage final : public StatusLine
{
public:
    void setStatus(const std::string& text) override { statuses.push_back(text); }

    std::string status() const { return statuses.empty() ? std::string() : statuses.back(); }

    bool armedLook = false;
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
        timer.toggle();
        ASSERT_TRUE(timer.armed());
    }
    // The clock moves on by ms and the timer checks it.
    void tickAfter(std::uint64_t ms)
    {
        clock.advance(ms);
        timer.check();
    }
    // The delay of the timer's next check, -1 while none is pending.
    int pendingTick() const { return timer.nextCheckIn().value_or(-1); }
    // Checks as the timer asks, while armed and until the clock reaches end.
    int tickUntil(const QDateTime& end)
    {
        int ticks = 0;
        while (timer.armed() && clock.currentDateTime() < end) {
            tickAfter(std::uint64_t(pendingTick()));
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

    // The timer's clock runs on the thread's event dispatcher.
    int argc = 1;
    char programName[6] = "tests";
    char* argv[1] = { programName };
    QCoreApplication application { argc, argv };
    TimerModel values;
    FakeTimerPage page;
    FakeClock clock;
    RecordingActions actions;
    FakeFileChooser chooser;
    std::vector<std::string> saved;
    QTemporaryDir dir;
    ScheduledTimer timer { ScheduledTimer::Services { values, page, clock, actions, actions, chooser,
        [this] { saved.push_back(values.txtTimer(0) + values.txtTimer(1) + values.txtTimer(2)); } } };
    QMetaObject::Connection armedLook = QObject::connect(
        &timer, &ScheduledTimer::armedChanged, [this](bool armed) { page.armedLook = armed; });
};
