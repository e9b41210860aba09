#pragma once

#include <string>

// The Timer page as the scheduled timer sees it: the time boxes, the option
// buttons, the application path, the enable button, the page's tmrTimer and
// the status line.
class TimerPageView
{
public:
    virtual ~TimerPageView() = default;

    // txtTimer(0) to txtTimer(2): hours, minutes, seconds.
    virtual std::string txtTimer(int index) const = 0;
    virtual void setTxtTimer(int index, const std::string& text) = 0;
    // The first selected of optTimer(0) to optTimer(2), -1 when none is.
    virtual int optTimer() const = 0;
    virtual std::string txtTimerAppPath() const = 0;
    virtual void setTxtTimerAppPath(const std::string& text) = 0;

    // Armed: the three time boxes and txtTimerAppPath disabled, cmdTimer
    // reading "Disable Timer". Disarmed: the boxes enabled, "Enable Timer".
    virtual void showTimerArmed(bool armed) = 0;
    // tmrTimer ticks once, delayMs from now; stopping cancels that tick.
    virtual void startTmrTimer(int delayMs) = 0;
    virtual void stopTmrTimer() = 0;
    // While the file dialog runs for the path box: cmdTimer takes the focus,
    // and afterwards the box gets its normal look back.
    virtual void focusCmdTimer() = 0;
    virtual void showTimerAppPathNormal() = 0;

    // The status line lblStatus.
    virtual void setStatus(const std::string& text) = 0;
};
