#pragma once

#include <QDateTime>
#include <QTime>

#include <functional>
#include <optional>
#include <string>

class Clock;
class FileChooser;
class ProgramStarter;
class ShutdownWarning;
class StatusLine;
class TimerModel;
class TimerPageView;

// The Timer page's scheduled timer: cmdTimer arms it for the time of day in
// the three boxes and disarms it; once armed, it fires once when that time
// of day has been reached, disarms itself and carries out the option chosen
// at that moment: the shutdown or reboot warning, or opening the
// application. A set time found more than a minute late (the machine slept
// over it) is let pass, and the timer waits for it the next day. Armed or
// not is never saved.
class ScheduledTimer
{
public:
    struct Services
    {
        TimerModel& values;
        TimerPageView& page;
        StatusLine& status;
        const Clock& clock;
        ShutdownWarning& warning;
        ProgramStarter& programs;
        FileChooser& files;
        // Writes the Timer section of the settings file from the model.
        std::function<void()> SaveTimerSettings;
    };

    explicit ScheduledTimer(Services services);
    ScheduledTimer(const ScheduledTimer&) = delete;
    ScheduledTimer& operator=(const ScheduledTimer&) = delete;

    // Arms when disarmed, disarms when armed.
    void cmdTimer_Click();
    // tmrTimer's tick.
    void tmrTimer_Timer();
    // The path box gained the focus (only raised while it is enabled):
    // pick any file for it.
    void txtTimerAppPath_FocusGained();

    bool armed() const { return m_armed; }

    static constexpr qint64 LatestFiring = 60'000; // ms after the set time

    // The time of day that the three box texts stand for: two decimal
    // digits each, hours below 24, minutes and seconds below 60.
    static std::optional<QTime> TimeFromBoxes(
        const std::string& hours, const std::string& minutes, const std::string& seconds);

private:
    void arm();
    void disarm();
    // True when the set time of day lies after the previous check, not
    // after now and no more than LatestFiring before it.
    bool reached(const QDateTime& now) const;
    void fire();
    void scheduleTick(const QDateTime& now);

    Services m_services;
    bool m_armed = false;
    QTime m_setTime;
    QDateTime m_lastCheck;
};
