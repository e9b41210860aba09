/*
 * Converts runs of UTF-16 bytes to extended UTF-8 and back, and checks strict UTF-8. toUtf8 joins
 * a high surrogate followed by a low one into one code point and encodes every other unit, lone
 * surrogates included, on its own. fromUtf8 decodes with nextCodePoint allowing surrogates and
 * splits code points above U+FFFF into pairs again. isUtf8 runs the same decoder with surrogates
 * refused.
 */
#include "settings/Utf16Text.h"

#include <cstdint>
#include <optional>

namespace Utf16Text {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

void appendUtf8(std::string& out, char32_t c)
{
    // U+00E9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9. A lone surrogate takes the three-byte
    // branch.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUnit(std::string& out, char16_t unit, ByteOrder order)
{
    // Unit 0x1234 is written as 0x12 0x34 in big-endian order and 0x34 0x12 in little-endian
    // order.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    if (order == ByteOrder::BigEndian) {
        out += high;
        out += low;
    } else {
        out += low;
        out += high;
    }
}

// The code point of the sequence at pos, moving pos past it; nullopt (pos
// moved by one byte) when no sequence starts there. Surrogates pass only
// when asked for.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& pos, bool surrogates)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is rejected.
    if (pos + length > text.size()) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        // Every byte after the lead must have the form 10xxxxxx.
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    // The minimum catches overlong three- and four-byte forms: E0 80 80 decodes to 0, below 0x800.
    // F4 90 80 80 decodes to 0x110000, above the limit.
    if (c < minimum || c > 0x10FFFF || (!surrogates && isSurrogate(c))) {
        // Only one byte is skipped, so decoding resumes at the next byte and fromUtf8 writes one
        // U+FFFD per bad byte.
        ++pos;
        return std::nullopt;
    }
    pos += length;
    return c;
}

} // namespace

std::string toUtf8(std::string_view bytes, ByteOrder order)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unitAt = [&bytes, order](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(order == ByteOrder::BigEndian ? (first << 8) | second : (second << 8) | first);
    };
    // An odd last byte has no partner and is dropped.
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(2 * i);
        // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate
        // at the end of the input stays unpaired.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char16_t next = unitAt(2 * (i + 1));
            if (next >= 0xDC00 && next <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(next) - 0xDC00));
                ++i;
                continue;
            }
        }
        // An unpaired surrogate such as D800 becomes the three bytes ED A0 80.
        appendUtf8(out, unit);
    }
    return out;
}

std::string fromUtf8(std::string_view text, ByteOrder order)
{
    std::string out;
    out.reserve(2 * text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = nextCodePoint(text, pos, true).value_or(Replacement);
        // The reverse of toUtf8's pairing: 0x1F600 - 0x10000 = 0xF600 splits into D800 + 0x3D and
        // DC00 + 0x200.
        if (c >= 0x10000) {
            appendUnit(out, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), order);
            appendUnit(out, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)), order);
        } else {
            appendUnit(out, static_cast<char16_t>(c), order);
        }
    }
    return out;
}

bool isUtf8(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Stops at the first bad byte; an empty text is valid.
        if (!nextCodePoint(text, pos, false))
            return false;
    }
    return true;
}

} // namespace Utf16Text
