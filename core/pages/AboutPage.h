#pragma once

#include "core/pages/Page.h"

#include <QTimer>

#include <array>

class Clock;
class QLabel;
class TimerPage;

// The About page: the program's picture and the uptime.
class AboutPage final : public Page
{
public:
    // The digits are drawn with the Timer page's digit pictures.
    AboutPage(QWidget* parent, const Clock& clock, const TimerPage& digits);
    // Draws the uptime and its picture, and starts the uptime display.
    std::string shown() override;
    // The uptime is only seen on its page, so it does not tick behind it.
    void left() override;

    std::array<QLabel*, 2> imgAbout {};
    QLabel* lblVersion = nullptr;
    QLabel* lblLicence = nullptr;
    QWidget* frameWindowsRunning = nullptr;
    std::array<QLabel*, 8> imgWindowsRunning {};
    QTimer tmrWindowsRunning;

    // Draws the uptime and starts the display for its next second.
    void showUptime();

private:
    const Clock& m_clock;
    const TimerPage& m_digits;
};
