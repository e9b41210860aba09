#pragma once

#include "core/DispatchTargets.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFileChooser.h"
#include "timer/ScheduledTimer.h"
#include "timer/TimerPageView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The Timer page as plain values; the status line keeps every text in
// order, tmrTimer its pending delay (-1 while stopped).
class FakeTimerPage final : public TimerPageView
{
public:
    std::string txtTimer(int index) const override { return boxes.at(size_t(index)); }
    void setTxtTimer(int index, const std::string& text) override { boxes.at(size_t(index)) = text; }
    int optTimer() const override { return option; }
    std::string txtTimerAppPath() const override { return appPath; }
    void setTxtTimerAppPath(const std::string& text) override { appPath = text; }
    void showTimerArmed(bool isArmed) override { armedLook = isArmed; }
    void startTmrTimer(int delayMs) override { pendingTick = delayMs; }
    void stopTmrTimer() override { pendingTick = -1; }
    void focusCmdTimer() override { events.push_back("focus cmdTimer"); }
    void showTimerAppPathNormal() override { events.push_back("ShowNormal"); }
    void setStatus(const std::string& text) override { statuses.push_back(text); }

    std::string status() const { return statuses.empty() ? std::string() : statuses.back(); }

    std::array<std::string, 3> boxes { "00", "00", "00" };
    int option = 2;
    std::string appPath = "Click here to selct application";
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
    void setAction(const std::string& strAction) override { record("strAction " + strAction); }
    void setHotKeyShutdown(bool value) override
    {
        record(value ? "bolHotKeyShutdown true" : "bolHotKeyShutdown false");
    }
    void load() override { record("load formShutdown"); }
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
    ScheduledTimerTest() { clock.setDateTime(QDateTime(today, QTime(11, 59, 50))); }

    const QDate today { 2026, 3, 2 };

    void setBoxes(const std::string& h, const std::string& m, const std::string& s)
    {
        page.boxes = { h, m, s };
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

    FakeTimerPage page;
    FakeClock clock;
    RecordingActions actions;
    FakeFileChooser chooser;
    std::vector<std::string> saved;
    QTemporaryDir dir;
    ScheduledTimer timer { ScheduledTimer::Services { page, clock, actions, actions, chooser,
        [this] { saved.push_back(page.txtTimer(0) + page.txtTimer(1) + page.txtTimer(2)); } } };
};
