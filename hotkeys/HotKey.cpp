#include "hotkeys/HotKey.h"

#include "hotkeys/HotKeyTimer.h"
#include "platform/CharacterKey.h"
#include "platform/Clock.h"
#include "platform/KeyStateSource.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Whole-word readings: down and pressed since the last query, or down and
// not pressed again since then. Every other word counts as neither.
constexpr std::int16_t NewlyPressed = -32767;
constexpr std::int16_t Held = -32768;

constexpr std::uint32_t RepeatPauseMs = 30;
// Presses of one key that may wait for its pauses; more are dropped, so a
// fast auto-repeat does not run on long after the key is let go.
constexpr std::size_t MaxWaitingPresses = 8;

} // namespace

HotKey::HotKey(KeyStateSource& keys, HotKeyTimer& timer, const Clock& clock)
    : m_keys(keys)
    , m_timer(timer)
    , m_clock(clock)
{
    m_timer.setTickHandler([this] { tick(); });
}

HotKey::~HotKey()
{
    m_timer.setRunning(false);
    m_timer.setTickHandler({});
}

void HotKey::setEnable(bool enable)
{
    m_enable = enable;
    m_timer.setRunning(enable);
    if (enable && m_sourceBehind)
        tellSourceTheHotkeys();
}

void HotKey::AddKeys(bool bCtrl, bool bAlt, bool bShift, bool bWin, const std::string& sChar)
{
    const auto keyCode = static_cast<std::int16_t>(virtualKeyOfCharacter(sChar));
    m_entries.push_back(Entry { characterIndex(sChar), bCtrl, bAlt, bShift, bWin, keyCode });
    tableChanged();
}

// Throws std::length_error past 2^24 distinct characters, which hotkey
// texts of one character each never reach.
std::uint32_t HotKey::characterIndex(const std::string& character)
{
    if (const auto known = m_characterIndexes.find(character); known != m_characterIndexes.end())
        return known->second;
    if (m_characters.size() >= (1U << 24))
        throw std::length_error("more than 2^24 distinct hotkey characters");
    const auto index = static_cast<std::uint32_t>(m_characters.size());
    m_characterIndexes.emplace(character, index);
    m_characters.push_back(character);
    return index;
}

// The settings load registers one hotkey after another before it enables
// the watcher: the source hears the table once then, not once per hotkey.
void HotKey::tableChanged()
{
    m_sourceBehind = true;
    if (m_enable)
        tellSourceTheHotkeys();
}

void HotKey::tellSourceTheHotkeys()
{
    m_sourceBehind = false;
    if (!m_keys.bindsShortcuts())
        return;
    std::vector<HotkeyChord> chords;
    chords.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        chords.push_back(HotkeyChord { bool(entry.ctrl), bool(entry.alt), bool(entry.shift), bool(entry.win),
            m_characters[entry.character] });
    m_keys.setHotkeys(chords);
}

void HotKey::RemoveKey(int intKeyIndex)
{
    if (intKeyIndex < 1 || intKeyIndex > count())
        return;
    m_entries.erase(m_entries.begin() + (intKeyIndex - 1));
    ++m_removals;
    tableChanged();
}

HotKey::Modifiers HotKey::queryModifiers()
{
    Modifiers modifiers {};
    modifiers.shift = m_keys.GetAsyncKeyState(VirtualKey::Shift);
    modifiers.ctrl = m_keys.GetAsyncKeyState(VirtualKey::Control);
    modifiers.alt = m_keys.GetAsyncKeyState(VirtualKey::Menu);
    modifiers.leftWin = m_keys.GetAsyncKeyState(VirtualKey::LeftWin);
    modifiers.rightWin = m_keys.GetAsyncKeyState(VirtualKey::RightWin);
    return modifiers;
}

bool HotKey::passes(const Entry& entry, const Modifiers& modifiers, std::int16_t wanted)
{
    return (!entry.ctrl || modifiers.ctrl == wanted) && (!entry.alt || modifiers.alt == wanted)
        && (!entry.shift || modifiers.shift == wanted)
        && (!entry.win || modifiers.leftWin == wanted || modifiers.rightWin == wanted);
}

void HotKey::raise(const Handler& handler, std::size_t position)
{
    if (handler)
        handler(static_cast<int>(position));
}

bool HotKey::raisePressedForFirstMatch(std::size_t i, std::size_t n, const Modifiers& modifiers)
{
    // Later entries with the same character read "held" in this tick because
    // entry i's query cleared the press, so entry i searches for them.
    for (std::size_t j = i; j < n; ++j) {
        if (m_entries[j].character != m_entries[i].character)
            continue;
        if (passes(m_entries[j], modifiers, NewlyPressed)) {
            raise(m_pressed, j);
            return true;
        }
    }
    return false;
}

bool HotKey::readPress(int keyCode, Modifiers& pressed, Modifiers& held)
{
    const bool newly = m_keys.GetAsyncKeyState(keyCode) == NewlyPressed;
    Pause& pause = m_pauses[static_cast<std::size_t>(keyCode)];
    pause.waitedTurn = false;
    std::uint32_t elapsed = 0;
    if (pause.active) {
        elapsed = m_clock.GetTickCount() - pause.since;
        pause.active = elapsed < RepeatPauseMs;
    }
    // A press that has to wait keeps the modifier readings of its moment:
    // a quick press is let go long before its turn comes.
    if (newly && (pause.active || !pause.waiting.empty()) && pause.waiting.size() < MaxWaitingPresses)
        pause.waiting.push_back(WaitingPress { queryModifiers(), queryModifiers() });
    if (pause.active) {
        if (!pause.waiting.empty())
            m_timer.tickAfter(RepeatPauseMs - elapsed);
        return false;
    }
    if (!pause.waiting.empty()) {
        pressed = pause.waiting.front().pressed;
        held = pause.waiting.front().held;
        pause.waiting.erase(pause.waiting.begin());
        pause.waitedTurn = true;
        if (!pause.waiting.empty())
            m_timer.tickAfter(RepeatPauseMs);
        return true;
    }
    if (!newly)
        return false;
    pressed = queryModifiers();
    held = queryModifiers();
    return true;
}

void HotKey::tick()
{
    if (!m_enable)
        return;
    // Ticks nest: a handler that serves events (an animation, a countdown, a
    // dialog's wait) lets the next key press tick inside it. Each tick reads
    // the words it needs before it raises anything, so a nested tick cannot
    // change what this one decides; the nested one consumes the presses it
    // reads, so no press is raised twice. Entries added meanwhile wait for
    // the next tick; removed ones shorten the walk, so it never reads past
    // the table.
    const std::size_t n = m_entries.size();
    for (std::size_t i = 0; i < std::min(n, m_entries.size()); ++i) {
        const int keyCode = m_entries[i].keyCode;
        Modifiers pressed {};
        Modifiers held {};
        if (keyCode < 0 || !readPress(keyCode, pressed, held))
            continue;

        const bool repeats = passes(m_entries[i], held, Held);
        const int removals = m_removals;
        const bool fresh = raisePressedForFirstMatch(i, std::min(n, m_entries.size()), pressed);

        // Position i names another entry once one was removed.
        if (repeats && removals == m_removals) {
            // The pause bounds the repeat stream of a held key to one event
            // per 30 ms without holding up anything else. A fresh press
            // needs its modifiers pressed anew, so it does not pause. The
            // pause starts before the event, whose handler may serve events
            // and so ticks; after a press that waited it starts where the
            // last one ended, so waits in quick succession do not add up.
            if (!fresh) {
                Pause& pause = m_pauses[static_cast<std::size_t>(keyCode)];
                pause.since = pause.waitedTurn ? pause.since + RepeatPauseMs : m_clock.GetTickCount();
                pause.active = true;
            }
            raise(m_repeated, i);
        }
    }
}
