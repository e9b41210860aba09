#pragma once

#include "platform/KeyStateSource.h"

#include <array>
#include <vector>

// A key-state source driven by tests: each key holds the word the test put
// there, a query clears bit 0 exactly as the desktop's source does, and every
// query is recorded in order.
class ScriptedKeyStateSource final : public KeyStateSource
{
public:
    static constexpr std::int16_t Up = 0;
    static constexpr std::int16_t NewlyPressed = -32767;
    static constexpr std::int16_t Held = -32768;

    std::int16_t GetAsyncKeyState(int virtualKey) override;
    void setKeyEventListener(std::function<void()> listener) override;
    // The words are always as the test set them; a test can make the source
    // ask for more ticks, as when it holds back a release.
    bool applyKeyEvents() override
    {
        ++m_applies;
        if (m_heldBackBatches == 0)
            return false;
        --m_heldBackBatches;
        return true;
    }
    void holdBackBatches(int count) { m_heldBackBatches = count; }
    int applies() const { return m_applies; }

    void setState(int virtualKey, std::int16_t word);
    std::int16_t peek(int virtualKey) const;
    // Runs the listener as the desktop's source does after key events.
    void reportKeyEvents();
    bool hasListener() const { return static_cast<bool>(m_listener); }

    void setHotkeys(const std::vector<HotkeyChord>& hotkeys) override { m_hotkeys.push_back(hotkeys); }
    bool bindsShortcuts() const override { return m_bindsShortcuts; }
    void setBindsShortcuts(bool binds) { m_bindsShortcuts = binds; }
    // Every table the watcher told of, in order.
    const std::vector<std::vector<HotkeyChord>>& hotkeyTables() const { return m_hotkeys; }

    const std::vector<int>& queries() const { return m_queries; }
    void clearQueries() { m_queries.clear(); }

private:
    std::array<std::uint16_t, 256> m_words {};
    std::vector<int> m_queries;
    std::vector<std::vector<HotkeyChord>> m_hotkeys;
    bool m_bindsShortcuts = true;
    std::function<void()> m_listener;
    int m_heldBackBatches = 0;
    int m_applies = 0;
};
