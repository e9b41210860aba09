#pragma once

#include "platform/KeyStateSource.h"
#include "platform/KeyStateWords.h"
#include "platform/windows/KeyHookInbox.h"

#include <QObject>

#include <atomic>
#include <thread>

// The whole desktop's keys through a low-level keyboard hook
// (WH_KEYBOARD_LL) on a thread of its own, which does nothing but wait for
// the system's calls: each key event is put in the inbox and passed on
// unchanged, so no key is swallowed and an idle keyboard costs nothing. The
// window's thread turns the events into the key-state words (an
// auto-repeat is a press) and tells the listener.
class LowLevelKeyboardSource final : public KeyStateSource
{
public:
    LowLevelKeyboardSource();
    ~LowLevelKeyboardSource() override;
    LowLevelKeyboardSource(const LowLevelKeyboardSource&) = delete;
    LowLevelKeyboardSource& operator=(const LowLevelKeyboardSource&) = delete;

    // Whether the hook was installed.
    bool isWatching() const { return m_watching; }

    std::int16_t GetAsyncKeyState(int virtualKey) override;
    void setKeyEventListener(std::function<void()> listener) override;
    bool applyKeyEvents() override;

private:
    void hookThread();
    void deliver();

    QObject m_receiver; // lives on the window's thread: where deliver runs
    KeyHookInbox m_inbox;
    KeyStateWords m_words;
    std::function<void()> m_listener;
    std::atomic<unsigned long> m_threadId { 0 };
    bool m_watching = false;
    std::thread m_thread;
};
