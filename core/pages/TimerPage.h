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
struct PageCommands;
struct SettingsPages;
class TextBox;

// The Timer page: the clock, the time and option of the scheduled timer and
// the application it opens.
class TimerPage final : public Page
{
public:
    TimerPage(QWidget* parent, const Clock& clock);
    // Shows the page's model now and after every change, and writes the
    // user's changes back to it.
    void bind(const SettingsPages& models);
    // Connects the page's controls to what they set off.
    void connectCommands(const PageCommands& commands);

    QWidget* frameTime = nullptr;
    std::array<QLabel*, 8> imgTime {}; // six digits, then the two colons
    std::array<TextBox*, 3> txtTimer {};
    std::array<QRadioButton*, 3> optTimer {};
    QLabel* imgTimerAppPath = nullptr;
    TextBox* txtTimerAppPath = nullptr;
    CommandButton* cmdTimer = nullptr;
    std::array<QLabel*, 10> imgNumber {}; // the digit pictures, never visible
    QTimer tmrTimer;
    QTimer tmrTime;

    // Draws the time and starts the clock for the next second.
    void tmrTime_Timer();
    // Shows the digit pictures of digits in the images.
    void showDigits(const std::string& digits, std::span<QLabel* const> images) const;

private:
    const Clock& m_clock;
};
