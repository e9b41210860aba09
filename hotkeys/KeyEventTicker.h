#pragma once

#include "hotkeys/HotKeyTimer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class KeyStateSource;

// The watcher's timer driven by key events: a tick can only find something
// after the key-state source saw a key move, so ticks are scheduled when it
// reports events, at most one per millisecond, and an idle keyboard costs
// nothing. Each tick first lets the source apply its events; when it held
// some back, or a report arrived during the tick (through the event pump),
// one more tick follows.
class KeyEventTicker final : public QObject, public HotKeyTimer
{
public:
    explicit KeyEventTicker(KeyStateSource& keys, QObject* parent = nullptr);
    ~KeyEventTicker() override;

    void setTickHandler(std::function<void()> tick) override;
    void setRunning(bool running) override;

private:
    void scheduleTick();
    void runTick();

    KeyStateSource& m_keys;
    std::function<void()> m_tick;
    QTimer m_timer;
    QElapsedTimer m_sinceLastTick;
    bool m_running = false;
    bool m_ticking = false;
    bool m_tickPending = false;
};
