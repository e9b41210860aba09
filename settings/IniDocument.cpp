#include "settings/IniDocument.h"

#include "settings/Utf16Text.h"

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeBom = "\xFF\xFE";
constexpr std::string_view Utf16BeBom = "\xFE\xFF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A NUL ends a name or a value as the end of the line does.
std::string_view upToNul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

// A section or key name as the file or a caller spells it, made ready for
// matching.
std::string_view nameOf(std::string_view text)
{
    return trim(upToNul(text));
}

// The text of a trimmed key line before the first '=', as spelled there.
std::string_view keySpelling(std::string_view trimmedLine)
{
    return trim(trimmedLine.substr(0, trimmedLine.find('=')));
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

bool enclosedInQuotes(std::string_view text)
{
    return text.size() >= 2 && isQuote(text.front()) && text.back() == text.front();
}

// The value of a key line as it reads; nullopt without '='.
std::optional<std::string_view> lineValue(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view text = trim(upToNul(line.substr(equals + 1)));
    if (enclosedInQuotes(text))
        text = text.substr(1, text.size() - 2);
    return text;
}

// The value as it goes into the file, so that lineValue gives it back.
std::string storedValue(std::string_view value)
{
    if (!value.empty() && (isBlank(value.front()) || isBlank(value.back()) || enclosedInQuotes(value)))
        return '"' + std::string(value) + '"';
    return std::string(value);
}

char fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool holdsLineBreakOrNul(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A cut at 254 bytes that would split a UTF-8 sequence drops the whole
// sequence, so the result never ends in a broken character.
std::size_t utf8CutPoint(std::string_view text, std::size_t limit)
{
    std::size_t cut = limit;
    while (cut > 0 && limit - cut < 3 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    if (cut < limit && static_cast<unsigned char>(text[cut]) >= 0xC0)
        return cut;
    return limit;
}

// The value of a digit in bases up to 16; 16 for any other character.
unsigned digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    const char lower = fold(c);
    if (lower >= 'a' && lower <= 'f')
        return static_cast<unsigned>(lower - 'a' + 10);
    return 16;
}

} // namespace

std::size_t IniDocument::FoldHash::operator()(std::string_view name) const
{
    std::size_t hash = 14695981039346656037ULL;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(fold(c));
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool IniDocument::FoldEqual::operator()(std::string_view a, std::string_view b) const
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

IniDocument::IniDocument()
    : m_sections(1)
{
    m_sectionIndex.emplace(std::string(), 0);
}

IniDocument::IniDocument(std::string_view bytes)
    : IniDocument()
{
    if (bytes.starts_with(Utf16LeBom) || bytes.starts_with(Utf16BeBom)) {
        const bool big = bytes.starts_with(Utf16BeBom);
        m_encoding = big ? Encoding::Utf16Be : Encoding::Utf16Le;
        bytes.remove_prefix(2);
        if (bytes.size() % 2 != 0) {
            m_oddByte = bytes.back();
            bytes.remove_suffix(1);
        }
        parse(Utf16Text::toUtf8(
            bytes, big ? Utf16Text::ByteOrder::BigEndian : Utf16Text::ByteOrder::LittleEndian));
        return;
    }
    if (bytes.starts_with(Utf8Bom)) {
        m_encoding = Encoding::Utf8Bom;
        bytes.remove_prefix(Utf8Bom.size());
    }
    parse(bytes);
}

void IniDocument::parse(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        Eol eol = Eol::None;
        std::size_t next = end;
        if (end < text.size()) {
            if (text[end] == '\n') {
                eol = Eol::Lf;
                next = end + 1;
            } else if (end + 1 < text.size() && text[end + 1] == '\n') {
                eol = Eol::CrLf;
                next = end + 2;
            } else {
                eol = Eol::Cr;
                next = end + 1;
            }
            if (!m_newlineKnown) {
                m_newline = eol;
                m_newlineKnown = true;
            }
        }
        addLine(text.substr(pos, end - pos), eol);
        pos = next;
    }
}

void IniDocument::addLine(std::string_view text, Eol eol)
{
    const std::string_view trimmed = trim(text);
    if (trimmed.starts_with('[')) {
        const std::size_t close = trimmed.rfind(']');
        if (close != std::string_view::npos) {
            m_sections.push_back(Section { Line { std::string(text), eol }, {}, {} });
            m_sectionIndex.try_emplace(std::string(nameOf(trimmed.substr(1, close - 1))), m_sections.size() - 1);
            return;
        }
    }
    Section& section = m_sections.back();
    if (!trimmed.empty())
        section.keys.try_emplace(std::string(nameOf(keySpelling(trimmed))), section.body.size());
    section.body.push_back(Line { std::string(text), eol });
}

std::optional<std::string_view> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto sectionAt = m_sectionIndex.find(nameOf(section));
    if (sectionAt == m_sectionIndex.end())
        return std::nullopt;
    const Section& found = m_sections[sectionAt->second];
    const auto keyAt = found.keys.find(nameOf(key));
    if (keyAt == found.keys.end())
        return std::nullopt;
    return lineValue(found.body[keyAt->second].text);
}

std::string IniDocument::profileString(std::string_view section, std::string_view key, std::size_t limit) const
{
    const std::optional<std::string_view> found = value(section, key);
    if (!found)
        return {};
    std::string_view text = *found;
    if (text.size() > limit)
        text = text.substr(0, utf8CutPoint(text, limit));
    return std::string(text);
}

std::int32_t IniDocument::profileInt(
    std::string_view section, std::string_view key, std::int32_t fallback) const
{
    const std::string text = profileString(section, key);
    if (text.empty())
        return fallback;
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        // Only lower-case prefixes: "0X1F" reads as the decimal 0 before the X.
        const char prefix = text[i + 1];
        base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
        if (base != 10)
            i += 2;
    }
    // Digits accumulate in 32 bits and wrap on overflow, as the system's
    // string-to-integer conversion does; no digits read as 0.
    std::uint32_t number = 0;
    for (; i < text.size() && digitValue(text[i]) < base; ++i)
        number = number * base + digitValue(text[i]);
    return static_cast<std::int32_t>(negative ? 0U - number : number);
}

// Whether text can go into this file: a UTF-16 file holds Unicode text only,
// and one with a stray last byte is not touched at all.
bool IniDocument::takes(std::string_view text) const
{
    if (m_encoding != Encoding::Utf16Le && m_encoding != Encoding::Utf16Be)
        return true;
    return m_oddByte.empty() && Utf16Text::isUtf8(text);
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    if (holdsLineBreakOrNul(section) || holdsLineBreakOrNul(key) || holdsLineBreakOrNul(value))
        return false;
    if (!takes(section) || !takes(key) || !takes(value))
        return false;
    section = trim(section);
    key = trim(key);
    // Such a key line would read back as another key or as a section header.
    if (key.find('=') != std::string_view::npos || key.starts_with('['))
        return false;
    const std::string stored = storedValue(value);

    const auto sectionAt = m_sectionIndex.find(section);
    if (sectionAt == m_sectionIndex.end()) {
        Section& last = m_sections.back();
        if (!last.body.empty())
            endLastLine(last.body.back());
        else if (last.header)
            endLastLine(*last.header);
        Section added { Line { '[' + std::string(section) + ']', m_newline }, {}, {} };
        added.body.push_back(Line { std::string(key) + '=' + stored, m_newline });
        added.keys.emplace(std::string(key), 0);
        m_sections.push_back(std::move(added));
        m_sectionIndex.emplace(std::string(section), m_sections.size() - 1);
        return true;
    }

    Section& found = m_sections[sectionAt->second];
    const auto keyAt = found.keys.find(key);
    if (keyAt != found.keys.end()) {
        Line& line = found.body[keyAt->second];
        if (lineValue(line.text) == value)
            return true;
        // The key keeps its line and the spelling of its name in the file.
        line.text = std::string(keySpelling(trim(line.text))) + '=' + stored;
        return true;
    }

    // Blank lines at the end of a section stay between it and the next one;
    // no key line follows the new one, so no index moves.
    std::size_t at = found.body.size();
    while (at > 0 && trim(found.body[at - 1].text).empty())
        --at;
    // A key line that starts the file must not read as a byte order mark.
    const bool startsFile = at == 0 && !found.header && m_encoding == Encoding::Utf8;
    if (startsFile && (key.starts_with(Utf8Bom) || key.starts_with(Utf16LeBom) || key.starts_with(Utf16BeBom)))
        return false;
    if (at > 0)
        endLastLine(found.body[at - 1]);
    else if (found.header)
        endLastLine(*found.header);
    found.body.insert(found.body.begin() + static_cast<std::ptrdiff_t>(at),
        Line { std::string(key) + '=' + stored, m_newline });
    found.keys.emplace(std::string(key), at);
    return true;
}

// Only the text's last line can lack a line end; a line added after it
// needs one.
void IniDocument::endLastLine(Line& line) const
{
    if (line.eol == Eol::None)
        line.eol = m_newline;
}

std::string_view IniDocument::eolText(Eol eol)
{
    switch (eol) {
    case Eol::Lf:
        return "\n";
    case Eol::CrLf:
        return "\r\n";
    case Eol::Cr:
        return "\r";
    case Eol::None:
        break;
    }
    return {};
}

// The lines as 8-bit text, without a byte order mark.
std::string IniDocument::plainText() const
{
    std::size_t size = 0;
    for (const Section& section : m_sections) {
        size += section.header ? section.header->text.size() + 2 : 0;
        for (const Line& line : section.body)
            size += line.text.size() + 2;
    }
    std::string out;
    out.reserve(size);
    auto append = [&out](const Line& line) {
        out += line.text;
        out += eolText(line.eol);
    };
    for (const Section& section : m_sections) {
        if (section.header)
            append(*section.header);
        for (const Line& line : section.body)
            append(line);
    }
    return out;
}

std::string IniDocument::text() const
{
    switch (m_encoding) {
    case Encoding::Utf8:
        return plainText();
    case Encoding::Utf8Bom:
        return std::string(Utf8Bom) + plainText();
    case Encoding::Utf16Le:
        return std::string(Utf16LeBom) + Utf16Text::fromUtf8(plainText(), Utf16Text::ByteOrder::LittleEndian)
            + m_oddByte;
    case Encoding::Utf16Be:
        return std::string(Utf16BeBom) + Utf16Text::fromUtf8(plainText(), Utf16Text::ByteOrder::BigEndian)
            + m_oddByte;
    }
    return {};
}
