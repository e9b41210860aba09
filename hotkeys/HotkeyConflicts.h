#pragma once

#include <functional>
#include <string>
#include <vector>

class KeyGrabProbe;

// One hotkey of the program as its pages show it: what it does and its text.
struct HotkeyUse
{
    std::string name;
    std::string text;
};

// Finds a hotkey that another program holds too, or that another of the
// program's hotkeys has. It only tells: the watcher still serves the
// earlier entry of the same combination, and nothing is refused.
class HotkeyConflicts
{
public:
    using Uses = std::function<std::vector<HotkeyUse>()>;

    HotkeyConflicts(KeyGrabProbe& probe, Uses uses);

    // The notice for a hotkey set in place of ownText (empty for a new
    // hotkey): "<text> is also used by <name>" for another of the program's
    // hotkeys, "<text> is also used by another program" for a combination
    // held elsewhere; empty when the combination is free or incomplete.
    std::string notice(const std::string& text, const std::string& ownText) const;
    // The first notice among all the hotkeys in use, each checked against
    // the others; empty when there is none.
    std::string firstNotice() const;

private:
    std::string noticeSkipping(const std::string& text, const std::vector<HotkeyUse>& uses, std::size_t own) const;
    // The notice for a combination another program holds; empty when none does.
    std::string heldElsewhereNotice(const std::string& text) const;

    KeyGrabProbe& m_probe;
    Uses m_uses;
};
