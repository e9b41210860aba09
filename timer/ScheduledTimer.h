#pragma once

#include <QDateTime>
#include <QObject>
#include <QTime>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

class Clock;
class FileChooser;
class ProgramStarter;
class ShutdownWarning;
class StatusLine;
class TimerModel;

// The Timer page's scheduled timer: toggle arms it for the time of day in
// the model's three boxes and disarms it; once armed, it checks the clock
// at each second and fires once when that time of day has been reached,
// disarms itself and carries out the option chosen at that moment: the
// shutdown or reboot warning, or opening the application. A set time found
// more than a minute late (the machine slept over it) is let pass, and the
// timer waits for it the next day. Armed or not is never saved.
class ScheduledTimer final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        TimerModel& values;
        StatusLine& status;
        const Clock& clock;
        ShutdownWarning& warning;
        ProgramStarter& programs;
        FileChooser& files;
        // Writes the Timer section of the settings file from the model.
        std::function<void()> saveSettings;
    };

    explicit ScheduledTimer(Services services);
    ScheduledTimer(const ScheduledTimer&) = delete;
    ScheduledTimer& operator=(const ScheduledTimer&) = delete;

    // Arms when disarmed, disarms when armed.
    void toggle();
    // Looks at the clock: fires when the set time has come, else waits for
    // the next second. The timer's own clock calls it while armed.
    void check();
    // Picks any file as the application to open.
    void pickApplication();

    bool armed() const { return m_armed; }
    // How long until the next check, in ms; nothing while disarmed.
    std::optional<int> nextCheckIn() const;

    static constexpr qint64 LatestFiring = 60'000; // ms after the set time

    // The time of day that the three box texts stand for: two decimal
    // digits each, hours below 24, minutes and seconds below 60.
    static std::optional<QTime> timeFromBoxes(
        const std::string& hours, const std::string& minutes, const std::string& seconds);

signals:
    void armedChanged(bool armed);

private:
    void arm();
    void disarm();
    // True when the set time of day lies after the previous check, not
    // after now and no more than LatestFiring before it.
    bool reached(const QDateTime& now) const;
    void fire();
    void scheduleTick(const QDateTime& now);

    Services m_services;
    QTimer m_checks;
    bool m_armed = false;
    QTime m_setTime;
    QDateTime m_lastCheck;
};
