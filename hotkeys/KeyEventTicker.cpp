#include "hotkeys/KeyEventTicker.h"

#include "platform/KeyStateSource.h"

KeyEventTicker::KeyEventTicker(KeyStateSource& keys, QObject* parent)
    : QObject(parent)
    , m_keys(keys)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &KeyEventTicker::runTick);
    m_later.setSingleShot(true);
    m_later.setTimerType(Qt::PreciseTimer);
    connect(&m_later, &QTimer::timeout, this, &KeyEventTicker::scheduleTick);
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
        m_later.stop();
    }
}

void KeyEventTicker::tickAfter(std::uint32_t milliseconds)
{
    const auto interval = std::chrono::milliseconds(milliseconds);
    if (m_running && (!m_later.isActive() || m_later.remainingTimeAsDuration() > interval))
        m_later.start(interval);
}

bool KeyEventTicker::tickedThisMillisecond() const
{
    return m_sinceLastTick.isValid() && m_sinceLastTick.nsecsElapsed() < 1'000'000;
}

void KeyEventTicker::scheduleTick()
{
    if (!m_running)
        return;
    // Inside a running tick the report comes from a handler's event pump;
    // a timer started now would only fire at its next pump (an animation's
    // step later), so the tick runs here and now.
    if (m_depth > 0 && !tickedThisMillisecond())
        runTick();
    else
        startTimer();
}

void KeyEventTicker::startTimer()
{
    if (!m_timer.isActive())
        m_timer.start(tickedThisMillisecond() ? 1 : 0);
}

void KeyEventTicker::runTick()
{
    if (!m_running || !m_tick)
        return;
    m_sinceLastTick.start();
    // Events held back get a tick of their own: right after this one, or
    // inside it when its handler serves events. Only reports are held to one
    // tick per millisecond; a held-back release is due at once, and waiting
    // would only cost a wake-up for each quick tap.
    if (m_keys.applyKeyEvents())
        m_timer.start(0);
    ++m_depth;
    m_tick();
    --m_depth;
}
