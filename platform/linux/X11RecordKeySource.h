#pragma once

#include "platform/KeyStateSource.h"
#include "platform/linux/KeyStateWords.h"

#include <QObject>

#include <array>
#include <cstdint>

class QSocketNotifier;
struct _XDisplay;

// The desktop's key states from the X Record extension: every key press
// (each auto-repeat included) and release on the display, seen without
// grabbing anything, on two connections of its own. Record data is read when
// its socket becomes readable, so an idle keyboard costs nothing.
class X11RecordKeySource final : public QObject, public KeyStateSource
{
public:
    X11RecordKeySource();
    ~X11RecordKeySource() override;
    X11RecordKeySource(const X11RecordKeySource&) = delete;
    X11RecordKeySource& operator=(const X11RecordKeySource&) = delete;

    // False when there is no display or no Record extension: every key
    // then reads as up.
    bool isWatching() const { return m_notifier != nullptr; }

    std::int16_t GetAsyncKeyState(int virtualKey) override;
    bool applyKeyEvents() override;
    void setKeyEventListener(std::function<void()> listener) override;

    // Called from the Record callback.
    void keyEvent(bool pressed, int keycode);
    void keyboardMappingChanged() { m_mappingChanged = true; }

private:
    bool start();
    void stop();
    void readRecordedEvents();
    void loadKeyboardMapping();

    _XDisplay* m_control = nullptr;
    _XDisplay* m_data = nullptr;
    unsigned long m_context = 0;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_listener;

    KeyStateWords m_words;
    std::array<std::uint8_t, 256> m_virtualKeyOfKeycode {}; // 0: a key the watcher never asks for
    bool m_mappingChanged = false;
};
