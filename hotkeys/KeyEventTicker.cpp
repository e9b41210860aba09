#include "hotkeys/KeyEventTicker.h"

#include "platform/KeyStateSource.h"

KeyEventTicker::KeyEventTicker(KeyStateSource& keys, QObject* parent)
    : QObject(parent)
    , m_keys(keys)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &KeyEventTicker::runTick);
}

KeyEventTicker::~KeyEventTicker()
{
    m_keys.setKeyEventListener({});
}

void KeyEventTicker::setTickHandler(std::function<void()> tick)
{
    m_tick = std::move(tick);
}

void KeyEventTicker::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running) {
        m_keys.setKeyEventListener([this] { scheduleTick(); });
    } else {
        m_keys.setKeyEventListener({});
        m_timer.stop();
        m_tickPending = false;
    }
}

void KeyEventTicker::scheduleTick()
{
    if (!m_running)
        return;
    if (m_ticking) {
        m_tickPending = true;
        return;
    }
    if (m_timer.isActive())
        return;
    const bool tickedThisMillisecond
        = m_sinceLastTick.isValid() && m_sinceLastTick.nsecsElapsed() < 1'000'000;
    m_timer.start(tickedThisMillisecond ? 1 : 0);
}

void KeyEventTicker::runTick()
{
    if (!m_running || !m_tick)
        return;
    if (m_ticking) {
        m_tickPending = true;
        return;
    }
    m_ticking = true;
    m_sinceLastTick.start();
    m_tickPending = m_keys.applyKeyEvents();
    m_tick();
    m_ticking = false;
    if (m_tickPending) {
        m_tickPending = false;
        scheduleTick();
    }
}
