/*
 * Runs the Timer page's scheduled action. arm validates the boxes, saves the settings and records
 * both the set time and the arming moment, then starts a single-shot timer. Each timeout runs
 * check, which either schedules the next tick or disarms and fires. reached needs m_lastCheck to
 * be updated on every tick that does not fire. fire reads the option at that moment and catches
 * every exception.
 */
#include "timer/ScheduledTimer.h"

#include "apps/PickFile.h"
#include "apps/ProgramStarter.h"
#include "apps/ProgramTitle.h"
#include "controls/StatusLine.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "power/PowerActions.h"
#include "timer/ClockDisplays.h"
#include "timer/TimerLogging.h"
#include "timer/TimerModel.h"

#include <exception>

namespace {

// These match TimerModel's option index; fire does nothing for -1 or any other value.
constexpr int optShutdown = 0;
constexpr int optReboot = 1;
constexpr int optOpenApplication = 2;

// Accepts exactly two ASCII digits: "07" gives 7, while "7", "7a" and "" give nothing.
std::optional<int> twoDigitNumber(const std::string& text)
{
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

} // namespace

ScheduledTimer::ScheduledTimer(Services services)
    : m_services(std::move(services))
{
    // Single-shot, because each tick starts the next with its own delay. PreciseTimer keeps that
    // delay close to the millisecond.
    m_checks.setSingleShot(true);
    m_checks.setTimerType(Qt::PreciseTimer);
    connect(&m_checks, &QTimer::timeout, this, &ScheduledTimer::check);
}

// This is the delay the last start was given, not the time that remains.
std::optional<int> ScheduledTimer::nextCheckIn() const
{
    if (!m_checks.isActive())
        return std::nullopt;
    return m_checks.interval();
}

std::optional<QTime> ScheduledTimer::timeFromBoxes(
    const std::string& hours, const std::string& minutes, const std::string& seconds)
{
    const auto h = twoDigitNumber(hours);
    const auto m = twoDigitNumber(minutes);
    const auto s = twoDigitNumber(seconds);
    if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59)
        return std::nullopt;
    return QTime(*h, *m, *s);
}

void ScheduledTimer::toggle()
{
    if (m_armed)
        disarm();
    else
        arm();
}

void ScheduledTimer::arm()
{
    TimerModel& values = m_services.values;
    for (int i = 0; i < 3; ++i) {
        const std::string text = values.txtTimer(i);
        // A single character is padded in the model, so "5" becomes "05" and changed is emitted.
        // Other lengths are left for timeFromBoxes to reject.
        if (text.size() == 1)
            values.setTxtTimer(i, "0" + text);
    }
    const auto time = timeFromBoxes(values.txtTimer(0), values.txtTimer(1), values.txtTimer(2));
    if (!time) {
        m_services.status.setStatus("Invalid timer time, please try again.");
        return;
    }
    // Settings are saved only once the time is valid.
    m_services.saveSettings();
    m_armed = true;
    emit armedChanged(true);
    m_services.status.setStatus("Timer is enabled");
    m_setTime = *time;
    // The arming moment is the first previous check. Armed at 10:00:00.500 for 10:00:00, today's
    // set time is not after it, so the timer waits for the next day.
    m_lastCheck = m_services.clock.currentDateTime();
    qCDebug(lcTimer) << "armed for" << m_setTime.toString(QStringLiteral("HH:mm:ss"));
    scheduleTick(m_lastCheck);
}

void ScheduledTimer::disarm()
{
    m_armed = false;
    m_checks.stop();
    emit armedChanged(false);
    m_services.status.setStatus("Timer is disabled");
}

void ScheduledTimer::check()
{
    // A timeout that was already delivered after disarm does nothing.
    if (!m_armed)
        return;
    const QDateTime now = m_services.clock.currentDateTime();
    if (!reached(now)) {
        // A clock set back starts the wait again from the new time, and a
        // set time missed by long waits from now for the next day's.
        m_lastCheck = now;
        scheduleTick(now);
        return;
    }
    // Disarming first leaves the timer off whatever the action does.
    disarm();
    fire();
}

bool ScheduledTimer::reached(const QDateTime& now) const
{
    // The set time's last coming up to now counts when it came after the
    // previous check and at most a minute ago: a busy thread or a short
    // stall still fires, a resume hours or days later does not start a
    // shutdown the user may not see. A single tick never sees it twice.
    QDateTime due(now.date(), m_setTime);
    // A set time later today has not come yet, so yesterday's is used. At 00:00:30 with a set time
    // of 23:59:50, that one lies 40000 ms back and counts if the previous check came before it.
    if (due > now)
        due = QDateTime(now.date().addDays(-1), m_setTime);
    return due > m_lastCheck && due.msecsTo(now) <= LatestFiring;
}

void ScheduledTimer::scheduleTick(const QDateTime& now)
{
    // From 200 ms into a second, the next tick comes 1000 - 200 + 5 = 805 ms later.
    m_checks.start(NextSecondDelay(now.time().msec()));
}

void ScheduledTimer::fire()
{
    const int option = m_services.values.optTimer();
    qCDebug(lcTimer) << "fires option" << option;
    try {
        if (option == optShutdown || option == optReboot) {
            m_services.warning.open(
                option == optShutdown ? PowerAction::Shutdown : PowerAction::Reboot, false);
        } else if (option == optOpenApplication) {
            const std::string path = m_services.values.txtTimerAppPath();
            // A missing file starts nothing and leaves the status line as it was.
            if (!FileExists(path))
                return;
            m_services.programs.startProgram(path);
            m_services.status.setStatus(ProgramTitleFromPath(path) + " is opened");
        }
    } catch (const std::exception& error) {
        qCWarning(lcTimer) << "the timer's action failed:" << error.what();
    } catch (...) {
        qCWarning(lcTimer) << "the timer's action failed";
    }
}

void ScheduledTimer::pickApplication()
{
    const std::string path = PickFile(m_services.files, true);
    // An empty result keeps the earlier path.
    if (!path.empty())
        m_services.values.setTxtTimerAppPath(path);
}
