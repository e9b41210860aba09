#include "platform/CharacterKey.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

// windows-1252's codes 0x80 to 0x9F, as Unicode; 0 where the page has no
// character.
constexpr std::array<char32_t, 32> HighCodes {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, //
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178, //
};

// The first character of a UTF-8 text; nothing when the text does not
// start with a well-formed one.
std::optional<char32_t> firstCharacter(const std::string& text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead;
    std::size_t length = 0;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode's end.
    const bool shortest = (length == 3 && value >= 0x800) || (length == 4 && value >= 0x10000) || length == 2;
    if (!shortest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return std::nullopt;
    return value;
}

std::optional<int> pageCode(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<int>(character);
    for (std::size_t i = 0; i < HighCodes.size(); ++i)
        if (HighCodes[i] != 0 && HighCodes[i] == character)
            return static_cast<int>(0x80 + i);
    return std::nullopt;
}

// Upper case within the page: a-z, the accented small letters of
// 0xE0-0xFE (not the division sign 0xF7), and those of 0x9A, 0x9C, 0x9E
// and 0xFF, whose capitals sit at 0x8A, 0x8C, 0x8E and 0x9F. The sharp s
// has no capital of one character and stays.
int upperCase(int code)
{
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
        return code - 0x20;
    switch (code) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
        return code - 0x10;
    case 0xFF:
        return 0x9F;
    default:
        return code;
    }
}

} // namespace

int virtualKeyOfCharacter(const std::string& character)
{
    if (character.empty())
        return -1;
    const std::optional<char32_t> decoded = firstCharacter(character);
    const std::optional<int> code
        = decoded ? pageCode(*decoded) : static_cast<int>(static_cast<unsigned char>(character[0]));
    return code ? upperCase(*code) : -1;
}
