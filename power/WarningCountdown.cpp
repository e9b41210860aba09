#include "power/WarningCountdown.h"

#include "platform/Pacer.h"

WarningCountdown::WarningCountdown(View& view, Pacer& pacer, std::function<bool()> cancelled)
    : m_view(view)
    , m_pacer(pacer)
    , m_cancelled(std::move(cancelled))
{
}

bool WarningCountdown::run(Length length)
{
    int secondsLeft = length.seconds;
    m_view.ShowCountdownDigits(secondsLeft);
    int countedMs = 0;
    int value = 0;
    while (value <= length.max) {
        if (countedMs >= 1000) {
            --secondsLeft;
            m_view.ShowCountdownDigits(secondsLeft);
            m_pacer.pumpEvents();
            if (m_cancelled())
                return false;
            countedMs -= 1000;
        }
        value += 2;
        m_view.setProgressValue(value);
        if (m_cancelled())
            return false;
        m_pacer.pause(passPauseMs);
        m_pacer.pumpEvents();
        if (m_cancelled())
            return false;
        countedMs += countedPassMs;
    }
    return true;
}
