#pragma once

#include <functional>

class Pacer;

// The warning window's countdown. Each pass adds 2 to the progress value,
// pauses 20 ms and serves pending events, and is counted as 21 ms whatever
// it really took; every full 1000 counted ms take one second off the
// display. The count ends once the value has passed Max: with Max 1440 after
// 721 passes showing 15 down to 0, with Max 485 after 243 passes showing 5
// down to 0. Whenever pending events ran (also inside the progress bar) and
// the user cancelled meanwhile, it ends at once and touches the view no more.
class WarningCountdown
{
public:
    class View
    {
    public:
        virtual ~View() = default;
        virtual void ShowCountdownDigits(int intSecondsLeft) = 0;
        // The progress bar's Value; the bar serves pending events.
        virtual void setProgressValue(int value) = 0;
    };

    struct Length
    {
        int max;
        int seconds;
    };
    static constexpr Length timerLength { 1440, 15 };
    static constexpr Length hotkeyLength { 485, 5 };
    static constexpr int passPauseMs = 20;
    static constexpr int countedPassMs = 21;

    WarningCountdown(View& view, Pacer& pacer, std::function<bool()> cancelled);
    WarningCountdown(const WarningCountdown&) = delete;
    WarningCountdown& operator=(const WarningCountdown&) = delete;

    // True when the count ran out, false when the user cancelled it.
    bool run(Length length);

private:
    View& m_view;
    Pacer& m_pacer;
    std::function<bool()> m_cancelled;
};
