#pragma once

#include "core/pages/Page.h"

#include <QTimer>

#include <array>
#include <span>
#include <string>

class Clock;
class CommandButton;
class QLabel;
class QRadioButton;
class ScheduledTimer;
class TextBox;

// The Timer page: the clock, the time and option of the scheduled timer and
// the application it opens.
class TimerPage final : public Page
{
public:
    TimerPage(QWidget* parent, const Clock& clock);
    void bind(const SettingsPages& models) override;
    void connectCommands(const PageCommands& commands) override;
    // The button arms and disarms the timer, the page shows whether it is
    // armed, and the path box picks the application.
    void connectTimer(ScheduledTimer& timer);
    std::string shown() override;
    // The clock is only seen on its page, so it does not tick behind it.
    void left() override;

    QWidget* frameTime = nullptr;
    std::array<QLabel*, 8> imgTime {}; // six digits, then the two colons
    std::array<TextBox*, 3> txtTimer {};
    std::array<QRadioButton*, 3> optTimer {};
    QLabel* imgTimerAppPath = nullptr;
    TextBox* txtTimerAppPath = nullptr;
    CommandButton* cmdTimer = nullptr;
    std::array<QLabel*, 10> imgNumber {}; // the digit pictures, never visible
    QTimer tmrTime;

    // Draws the time and starts the clock for the next second.
    void showTime();
    // Shows the digit pictures of digits in the images.
    void showDigits(const std::string& digits, std::span<QLabel* const> images) const;

private:
    // Armed: the time and the path boxes disabled, the button reading
    // "Disable Timer". Disarmed: the boxes enabled, "Enable Timer".
    void showArmed(bool armed);

    const Clock& m_clock;
};
