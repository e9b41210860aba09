#pragma once

#include "platform/KeyStateSource.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <deque>

class QSocketNotifier;
struct _XDisplay;

// The 16-bit key-state words kept from key events. Several physical keys
// may stand for one virtual key (left and right Shift): it is down while any
// of them is down. A press of a key already down is an auto-repeat and sets
// the pressed-since bit again; a query clears that bit.
//
// Events wait in a queue until the watcher is about to tick. A quick tap
// (press and release arriving together, as while the watcher is busy in a
// long handler) is split over two ticks, so the watcher still sees the press:
// an idle poller that looks every millisecond would have seen it too.
class KeyStateWords
{
public:
    // virtualKey is the key's code when the event happened; 0 for a key the
    // watcher never asks for.
    void push(bool pressed, int keycode, int virtualKey);
    // Applies queued events in order, stopping before the release of a key
    // whose press no query has read yet, unless that release is the first
    // event left. True when events remain for another tick.
    bool apply();
    bool hasQueued() const { return !m_queue.empty(); }
    std::int16_t query(int virtualKey);

private:
    struct Event
    {
        bool pressed;
        std::uint8_t keycode;
        std::uint8_t virtualKey;
    };
    void press(std::size_t keycode, std::size_t virtualKey);
    void release(std::size_t keycode);
    bool releaseHidesUnreadPress(std::size_t keycode) const;

    std::deque<Event> m_queue;
    std::array<std::uint16_t, 256> m_words {};
    std::array<std::uint8_t, 256> m_downAs {}; // per keycode: the virtual key it went down as
    std::array<std::uint8_t, 256> m_keysDown {}; // per virtual key: physical keys down
};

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
