/*
 * Parses each trigger into a set of modifier bits and a lowercased key, then compares those.
 * Synonyms share one bit, so their order and spelling don't matter. When either side fails to
 * parse, the comparison falls back to lowercased text.
 */
#include "platform/ShortcutTrigger.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace {

std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// One bit per modifier, whatever the desktop calls it; 0 for a word that
// names no modifier.
unsigned modifierBit(const std::string& word)
{
    if (word == "ctrl" || word == "control")
        return 1;
    if (word == "alt")
        return 2;
    if (word == "shift")
        return 4;
    if (word == "logo" || word == "meta" || word == "super" || word == "win")
        return 8;
    return 0;
}

struct Trigger
{
    unsigned modifiers = 0;
    std::string key;

    bool operator==(const Trigger&) const = default;
};

std::optional<Trigger> parse(std::string_view text)
{
    const std::string words = lowered(text);
    Trigger trigger;
    std::size_t start = 0;
    // For example, "Alt+Ctrl+N" splits into alt (2) and ctrl (1), leaving key "n" with modifiers
    // 3, the same as "ctrl+alt+n".
    for (;;) {
        // A '+' right after a separator (or alone) is the plus key itself.
        std::size_t end = words.find('+', start + 1);
        if (end == std::string::npos || end + 1 == words.size()) {
            trigger.key = words.substr(start);
            break;
        }
        // Any piece before the key that names no modifier rejects the whole trigger: "ctrl+x+y"
        // fails at "x".
        const unsigned bit = modifierBit(words.substr(start, end - start));
        if (bit == 0)
            return std::nullopt;
        trigger.modifiers |= bit;
        start = end + 1;
    }
    // A lone space key becomes the word, so " " and "Space" compare equal.
    if (trigger.key == " ")
        trigger.key = "space";
    // Empty text, or modifiers alone such as "ctrl+alt", whose last piece is a modifier, do not
    // parse.
    if (trigger.key.empty() || modifierBit(trigger.key) != 0)
        return std::nullopt;
    return trigger;
}

} // namespace

bool sameTrigger(std::string_view first, std::string_view second)
{
    const std::optional<Trigger> a = parse(first);
    const std::optional<Trigger> b = parse(second);
    if (a && b)
        return *a == *b;
    // Even when only one side parses, both sides are compared as text.
    return lowered(first) == lowered(second);
}
