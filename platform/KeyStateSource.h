#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The asynchronous key state of the whole desktop, one 16-bit word per
// virtual-key code: bit 15 is set while the key is down, bit 0 is set by
// every key-down (each auto-repeat included) and cleared by the query that
// returns it. Unknown codes read 0.
// A registered hotkey, as a source that binds shortcuts with the desktop
// needs it.
struct HotkeyChord
{
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool win = false;
    std::string character;

    bool operator==(const HotkeyChord&) const = default;
};

// What the desktop bound for one hotkey: the trigger asked for (empty for a
// hotkey without a key) and the trigger the desktop describes (empty when it
// bound none).
struct ShortcutBinding
{
    std::string wanted;
    std::string bound;

    bool operator==(const ShortcutBinding&) const = default;
};

// How the desktop answered a binding.
struct BindingReport
{
    enum class Answer {
        Bound, // the shortcuts say what it bound (some, all or none)
        NoService, // the desktop offers no global shortcuts service
        NoAnswer, // the service did not answer in time
    };
    Answer answer = Answer::Bound;
    std::vector<ShortcutBinding> shortcuts; // per hotkey index
    // The session's desktop (its XDG_CURRENT_DESKTOP), which tells the user
    // where its shortcut settings are; empty when unknown.
    std::string desktop;

    bool operator==(const BindingReport&) const = default;
};

class KeyStateSource
{
public:
    virtual ~KeyStateSource() = default;

    // The registered hotkeys in hotkey-index order: when the watcher is
    // enabled after changes, and after every change while it is. Only a
    // source that binds shortcuts with the desktop uses them; it reports
    // each binding to the listener.
    virtual void setHotkeys(const std::vector<HotkeyChord>&) { }
    // Whether this source uses setHotkeys; the table, an entry for every
    // application, is only built for one that does.
    virtual bool bindsShortcuts() const { return false; }
    virtual void setBindingListener(std::function<void(const BindingReport&)>) { }

    virtual std::int16_t GetAsyncKeyState(int virtualKey) = 0;

    // Runs on the user-interface thread with a keyboard's name when the
    // source has given up reading it while it is still plugged in. Only a
    // source that reads keyboards itself calls it.
    virtual void setKeyboardLostListener(std::function<void(const std::string& name)>) { }

    // The listener runs on the user-interface thread when key events have
    // arrived; an empty function removes it. A source that cannot see the
    // keyboard never calls it.
    virtual void setKeyEventListener(std::function<void()> listener) = 0;

    // Called right before each tick: brings the words up to date with the
    // events that have arrived. A source may hold some back so that the tick
    // sees a press before its release; it then returns true and wants
    // another tick.
    virtual bool applyKeyEvents() = 0;
};

// Virtual-key codes the watcher queries for its modifiers.
namespace VirtualKey {
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Menu = 0x12;
inline constexpr int LeftWin = 0x5B;
inline constexpr int RightWin = 0x5C;
}

// Where the key states come from, which tells how much of the desktop's
// keyboard the hotkeys see.
enum class KeySourceKind {
    XRecord, // the X server's key events: the whole desktop in an X11 session
    InputDevices, // the kernel's keyboards: the whole desktop in any session
    Portal, // the desktop's global-shortcuts service: the bound hotkeys only
    XWaylandOnly, // X Record in a Wayland session: only while an X11 window has the focus
    None, // nothing: every key reads as up
};

struct ChosenKeySource
{
    std::unique_ptr<KeyStateSource> source;
    KeySourceKind kind;
};
