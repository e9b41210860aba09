#include "hotkeys/HotkeyConflicts.h"

#include "hotkeys/HotkeyText.h"
#include "platform/KeyGrabProbe.h"

#include <array>
#include <unordered_map>

namespace {

constexpr std::size_t none = std::size_t(-1);

// The modifiers and the character of a hotkey text as one text, never
// empty: two texts name the same combination when they parse alike.
std::string combinationKey(const std::string& text)
{
    const ParsedHotkey hotkey = ParseHotkeyText(text);
    const char modifiers = static_cast<char>('0' + (hotkey.ctrl ? 1 : 0) + (hotkey.alt ? 2 : 0)
        + (hotkey.shift ? 4 : 0) + (hotkey.win ? 8 : 0));
    return modifiers + hotkey.character;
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

// Each hotkey is parsed once and finds the first other hotkey of its
// combination in a table, so a list of thousands of applications is checked
// in one pass instead of every pair.
std::string HotkeyConflicts::firstNotice() const
{
    const std::vector<HotkeyUse> uses = m_uses();
    std::vector<std::string> combinations(uses.size());
    std::unordered_map<std::string, std::array<std::size_t, 2>> firstTwo;
    for (std::size_t i = 0; i < uses.size(); ++i) {
        if (!complete(uses[i].text))
            continue;
        combinations[i] = combinationKey(uses[i].text);
        auto [entry, added] = firstTwo.try_emplace(combinations[i], std::array { i, none });
        if (!added && entry->second[1] == none)
            entry->second[1] = i;
    }
    for (std::size_t i = 0; i < uses.size(); ++i) {
        if (combinations[i].empty())
            continue;
        const std::array<std::size_t, 2>& first = firstTwo.at(combinations[i]);
        const std::size_t other = first[0] != i ? first[0] : first[1];
        if (other != none)
            return uses[i].text + " is also used by " + uses[other].name;
        if (std::string found = heldElsewhereNotice(uses[i].text); !found.empty())
            return found;
    }
    return {};
}

std::string HotkeyConflicts::noticeSkipping(
    const std::string& text, const std::vector<HotkeyUse>& uses, std::size_t own) const
{
    if (!complete(text))
        return {};
    const std::string wanted = combinationKey(text);
    for (std::size_t i = 0; i < uses.size(); ++i)
        if (i != own && complete(uses[i].text) && combinationKey(uses[i].text) == wanted)
            return text + " is also used by " + uses[i].name;
    return heldElsewhereNotice(text);
}

std::string HotkeyConflicts::heldElsewhereNotice(const std::string& text) const
{
    const ParsedHotkey wanted = ParseHotkeyText(text);
    if (wanted.character.size() == 1
        && m_probe.heldByAnotherProgram(wanted.ctrl, wanted.alt, wanted.shift, wanted.win, wanted.character[0]))
        return text + " is also used by another program";
    return {};
}
