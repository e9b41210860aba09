#include "hotkeys/HotkeyConflicts.h"

#include "hotkeys/HotkeyText.h"
#include "platform/KeyGrabProbe.h"

namespace {

constexpr std::size_t none = std::size_t(-1);

// Two texts name the same combination when they parse alike.
bool sameCombination(const ParsedHotkey& a, const ParsedHotkey& b)
{
    return a.ctrl == b.ctrl && a.alt == b.alt && a.shift == b.shift && a.win == b.win && a.character == b.character;
}

// Only a text that ends in a key of its own is a hotkey: a modifier part
// alone ("Ctrl + ") is not, the space bar after one ("Ctrl +  ") is.
bool complete(const std::string& text)
{
    if (text.empty() || text.back() == '+')
        return false;
    if (text.back() != ' ')
        return true;
    return text.size() == 1 || text.ends_with("+  ");
}

} // namespace

HotkeyConflicts::HotkeyConflicts(KeyGrabProbe& probe, Uses uses)
    : m_probe(probe)
    , m_uses(std::move(uses))
{
}

std::string HotkeyConflicts::notice(const std::string& text, const std::string& ownText) const
{
    const std::vector<HotkeyUse> uses = m_uses();
    std::size_t own = none;
    for (std::size_t i = 0; i < uses.size() && !ownText.empty(); ++i)
        if (uses[i].text == ownText) {
            own = i;
            break;
        }
    return noticeSkipping(text, uses, own);
}

std::string HotkeyConflicts::firstNotice() const
{
    const std::vector<HotkeyUse> uses = m_uses();
    for (std::size_t i = 0; i < uses.size(); ++i) {
        std::string found = noticeSkipping(uses[i].text, uses, i);
        if (!found.empty())
            return found;
    }
    return {};
}

std::string HotkeyConflicts::noticeSkipping(
    const std::string& text, const std::vector<HotkeyUse>& uses, std::size_t own) const
{
    if (!complete(text))
        return {};
    const ParsedHotkey wanted = ParseHotkeyText(text);
    for (std::size_t i = 0; i < uses.size(); ++i)
        if (i != own && complete(uses[i].text) && sameCombination(ParseHotkeyText(uses[i].text), wanted))
            return text + " is also used by " + uses[i].name;
    if (wanted.character.size() == 1
        && m_probe.heldByAnotherProgram(wanted.ctrl, wanted.alt, wanted.shift, wanted.win, wanted.character[0]))
        return text + " is also used by another program";
    return {};
}
