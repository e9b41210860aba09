#pragma once

#include "hotkeys/HotKeyTimer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class KeyStateSource;

// The watcher's timer driven by key events: a tick can only find something
// after the key-state source saw a key move, so ticks are scheduled when it
// reports events (or when the watcher asks for one later), at most one per
// millisecond, and an idle keyboard costs nothing. Each tick first lets the
// source apply its events; when it held some back, one more tick follows
// right after it.
//
// A report that arrives while a tick's handler serves events (an animation's
// step, a countdown, a dialog's wait) starts a tick inside it at once, so no
// hotkey waits for those; only this object's own scheduling state is shared
// between the nested ticks.
class KeyEventTicker final : public QObject, public HotKeyTimer
{
public:
    explicit KeyEventTicker(KeyStateSource& keys, QObject* parent = nullptr);
    ~KeyEventTicker() override;

    void setTickHandler(std::function<void()> tick) override;
    void setRunning(bool running) override;
    void tickAfter(std::uint32_t milliseconds) override;

    // How many ticks are running, one inside the other.
    int depth() const { return m_depth; }

private:
    void scheduleTick();
    void startTimer();
    void runTick();
    bool tickedThisMillisecond() const;

    KeyStateSource& m_keys;
    std::function<void()> m_tick;
    QTimer m_timer;
    QTimer m_later; // tickAfter
    QElapsedTimer m_sinceLastTick;
    bool m_running = false;
    int m_depth = 0;
};
