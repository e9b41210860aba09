#pragma once

#include "hotkeys/HotkeyTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class HotKeyTimer;
class KeyStateSource;
class Clock;

// The hotkey watcher. Each tick reads the key state of every entry's
// character key; a newly pressed key together with newly pressed modifiers
// raises HotKeyPressed, a new press or auto-repeat while the modifiers are
// held raises HotKeyPressedRepeatedly, after which that key pauses for 30 ms
// unless the press was fresh.
// Events carry the hotkey index (position - 1) and run synchronously inside
// the tick; a tick may start inside another while a handler serves events.
class HotKey final : public HotkeyTable
{
public:
    using Handler = std::function<void(int intKeyIndex)>;

    // The clock times the pause after a repeat event.
    HotKey(KeyStateSource& keys, HotKeyTimer& timer, const Clock& clock);
    ~HotKey() override;
    HotKey(const HotKey&) = delete;
    HotKey& operator=(const HotKey&) = delete;

    bool Enable() const { return m_enable; }
    void setEnable(bool enable) override;
    void AddKeys(bool bCtrl, bool bAlt, bool bShift, bool bWin, const std::string& sChar) override;
    void RemoveKey(int intKeyIndex) override;
    int count() const { return static_cast<int>(m_entries.size()); }

    void setHotKeyPressedHandler(Handler handler) { m_pressed = std::move(handler); }
    void setHotKeyPressedRepeatedlyHandler(Handler handler) { m_repeated = std::move(handler); }

    // One poll of the whole table.
    void tick();

private:
    // Small, as the list holds an entry for every application, most of
    // them without a hotkey; the character is an index into m_characters.
    struct Entry
    {
        std::uint32_t character : 24;
        std::uint32_t ctrl : 1, alt : 1, shift : 1, win : 1;
        std::int16_t keyCode; // -1 for no key (an empty character): never polled
    };
    struct Modifiers
    {
        std::int16_t shift, ctrl, alt, leftWin, rightWin;
    };

    std::uint32_t characterIndex(const std::string& character);
    void tableChanged();
    void tellSourceTheHotkeys();
    Modifiers queryModifiers();
    static bool passes(const Entry& entry, const Modifiers& modifiers, std::int16_t wanted);
    // True when it raised HotKeyPressed.
    bool raisePressedForFirstMatch(std::size_t i, std::size_t n, const Modifiers& modifiers);
    static void raise(const Handler& handler, std::size_t position);
    // Steps 1, 2 and 4 of the poll for the key: true when it was newly
    // pressed now, or when an earlier press has waited for the end of the
    // key's pause; the two modifier readings go with the press.
    bool readPress(int keyCode, Modifiers& pressed, Modifiers& held);

    // The pause after a repeat event without a fresh press, kept per key
    // code: presses and
    // auto-repeats of that key during it wait in turn for its end, every
    // other key acts at once.
    struct WaitingPress
    {
        Modifiers pressed;
        Modifiers held;
    };
    struct Pause
    {
        bool active = false;
        std::uint32_t since = 0;
        std::vector<WaitingPress> waiting;
        bool waitedTurn = false; // the press being handled is one that waited
    };

    KeyStateSource& m_keys;
    HotKeyTimer& m_timer;
    const Clock& m_clock;
    std::array<Pause, 256> m_pauses {};
    std::vector<Entry> m_entries;
    // Each character text once: a few dozen keys serve thousands of entries.
    std::vector<std::string> m_characters;
    std::unordered_map<std::string, std::uint32_t> m_characterIndexes;
    bool m_enable = false;
    bool m_sourceBehind = false; // the table changed since the source last heard it
    int m_removals = 0; // tells a running tick that positions have moved
    Handler m_pressed;
    Handler m_repeated;
};
