#pragma once

// What the scheduled timer does to the Timer page's controls; the values
// it reads and writes are in the TimerModel.
class TimerPageView
{
public:
    virtual ~TimerPageView() = default;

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
};
