/*
 * Turns the settings file's texts into numbers, 16-bit integers, flags and per-form setting
 * values. ParseNumber is the base: it trims spaces and tabs and one leading plus, then needs
 * std::from_chars to use up the whole text and give a finite value. ParseInt16 and ParseFlag build
 * on it, and ParseSetting picks the parser and the accepted range from the key's form.
 */
#include "settings/SettingValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int ColourCount = 12;
constexpr int TimerOptionCount = 3;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // Only spaces and tabs count as blanks; "  12 " gives first 2 and last 3, so substr(2, 2) is
    // "12".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool EqualsNoCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // ASCII letters only are folded, so the comparison never depends on the locale.
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        const char w = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        if (c != w)
            return false;
    }
    return true;
}

std::optional<int> InRange(std::optional<int16_t> value, int count)
{
    // With count 12, the values 0 to 11 pass; 12, -1 and an unparsed value give nothing.
    if (!value || *value < 0 || *value >= count)
        return std::nullopt;
    return *value;
}

} // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text such as "5x"; isfinite rejects "inf" and "nan", which
    // from_chars would accept.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int16_t> ParseInt16(std::string_view text)
{
    const std::optional<double> number = ParseNumber(text);
    if (!number)
        return std::nullopt;
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(*number);
    // 32767.4 rounds to 32767 and fits; 32767.5 rounds to the even 32768 and is rejected.
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}

std::optional<bool> ParseFlag(std::string_view text)
{
    const std::string_view word = Trimmed(text);
    if (EqualsNoCase(word, "true"))
        return true;
    if (EqualsNoCase(word, "false"))
        return false;
    const std::optional<double> number = ParseNumber(word);
    if (!number)
        return std::nullopt;
    // Not rounded: "0.4" is true and only a value equal to zero is false.
    return *number != 0;
}

std::optional<int> ParseSetting(SettingForm form, std::string_view text)
{
    switch (form) {
    case SettingForm::CheckBox:
        // Rounding comes first, so "0.6" is a ticked box and "2" is no value.
        return InRange(ParseInt16(text), 2);
    case SettingForm::OptionFlag:
        if (const std::optional<bool> flag = ParseFlag(text))
            return *flag ? 1 : 0;
        return std::nullopt;
    case SettingForm::ColourPosition:
        return InRange(ParseInt16(text), ColourCount);
    case SettingForm::TimerOption:
        return InRange(ParseInt16(text), TimerOptionCount);
    // The text forms (hotkeys, volume step, time of day, paths) have no numeric reading here.
    default:
        return std::nullopt;
    }
}
