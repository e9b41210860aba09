#include "platform/PollingDiscWatch.h"

PollingDiscWatch::PollingDiscWatch()
{
    m_timer.setInterval(intervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_changed)
            m_changed();
    });
}

void PollingDiscWatch::start(std::function<void()> changed)
{
    m_changed = std::move(changed);
    if (!m_timer.isActive())
        m_timer.start();
}

void PollingDiscWatch::stop()
{
    m_timer.stop();
}
