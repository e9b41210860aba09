/*
 * Polls on a one-second timer; start also queues an immediate report, and a second start only
 * swaps the callback.
 */
#include "platform/PollingDiscWatch.h"

PollingDiscWatch::PollingDiscWatch()
{
    m_timer.setInterval(intervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { report(); });
}

void PollingDiscWatch::start(std::function<void()> changed)
{
    m_changed = std::move(changed);
    if (m_timer.isActive())
        return;
    m_timer.start();
    QTimer::singleShot(0, &m_timer, [this] { report(); });
}

void PollingDiscWatch::report()
{
    // An immediate report that runs after stop finds the timer inactive and stays silent.
    if (m_timer.isActive() && m_changed)
        m_changed();
}

void PollingDiscWatch::stop()
{
    m_timer.stop();
}
