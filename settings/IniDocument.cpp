#include "settings/IniDocument.h"

#include "settings/Utf16Text.h"

#include <algorithm>
#include <stdexcept>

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

std::size_t foldHash(std::string_view name)
{
    std::size_t hash = 14695981039346656037ULL;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(fold(c));
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool foldEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

// The name of a key line, ready for matching; empty for a blank line.
std::string_view keyName(std::string_view line)
{
    return nameOf(keySpelling(trim(line)));
}

// Where the line that holds pos ends: at the first CR or LF from pos on, or
// at the end of text. A plain loop: find_first_of tests each byte against
// the set with a call of its own.
std::size_t textEnd(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r')
        ++pos;
    return pos;
}

// The length of the line break at the start of text, 0 when there is none.
std::size_t breakLength(std::string_view text)
{
    if (text.empty() || (text.front() != '\r' && text.front() != '\n'))
        return 0;
    return text.starts_with("\r\n") ? 2 : 1;
}

// The section name of a header line: its trimmed text starts with '[' and
// holds a ']'; nullopt for any other line.
std::optional<std::string_view> headerName(std::string_view line)
{
    const std::string_view trimmed = trim(line);
    const std::size_t close = trimmed.starts_with('[') ? trimmed.rfind(']') : std::string_view::npos;
    if (close == std::string_view::npos)
        return std::nullopt;
    return nameOf(trimmed.substr(1, close - 1));
}

// The byte order of a UTF-16 text without a byte order mark. ASCII text,
// which an INI file's names, brackets, '=' and line ends are, has a NUL
// beside each character: the first character must be such, and more than
// half the bytes on its NUL's side NUL. An 8-bit file that far from text
// reads as nothing sensible anyway.
std::optional<Utf16Text::ByteOrder> unmarkedUtf16(std::string_view bytes)
{
    if (bytes.size() < 2 || (bytes[0] == '\0') == (bytes[1] == '\0'))
        return std::nullopt;
    const std::size_t side = bytes[0] == '\0' ? 0 : 1;
    std::size_t nuls = 0;
    for (std::size_t i = side; i < bytes.size(); i += 2)
        nuls += bytes[i] == '\0' ? 1 : 0;
    const std::size_t places = (bytes.size() - side + 1) / 2;
    if (2 * nuls <= places)
        return std::nullopt;
    return side == 0 ? Utf16Text::ByteOrder::BigEndian : Utf16Text::ByteOrder::LittleEndian;
}

// A line and its line break may not pass this, as the offsets are 32 bits.
constexpr std::size_t MaxBufferSize = UINT32_MAX;

} // namespace

IniDocument::IniDocument() = default;

IniDocument::IniDocument(std::string_view bytes)
    : IniDocument(std::string(bytes))
{
}

IniDocument::IniDocument(std::string&& bytes)
{
    const std::string_view view = bytes;
    if (view.starts_with(Utf16LeBom) || view.starts_with(Utf16BeBom)) {
        readUtf16(view.substr(2),
            view.starts_with(Utf16BeBom) ? Utf16Text::ByteOrder::BigEndian
                                         : Utf16Text::ByteOrder::LittleEndian);
    } else if (view.starts_with(Utf8Bom)) {
        m_encoding = Encoding::Utf8Bom;
        m_textStart = Utf8Bom.size();
        m_buffer = std::move(bytes);
    } else if (const std::optional<Utf16Text::ByteOrder> order = unmarkedUtf16(view)) {
        m_unmarked = true;
        readUtf16(view, *order);
    } else {
        // Edits write no NUL, so only a text that holds one can become one
        // that reads as UTF-16.
        m_mayReadAsUtf16 = view.find('\0') != std::string_view::npos;
        m_buffer = std::move(bytes);
    }
    parse();
}

void IniDocument::readUtf16(std::string_view units, Utf16Text::ByteOrder order)
{
    m_encoding = order == Utf16Text::ByteOrder::BigEndian ? Encoding::Utf16Be : Encoding::Utf16Le;
    if (units.size() % 2 != 0) {
        m_oddByte = units.back();
        units.remove_suffix(1);
    }
    m_buffer = Utf16Text::toUtf8(units, order);
}

void IniDocument::parse()
{
    // Checked after any conversion from UTF-16, which may lengthen the text.
    if (m_buffer.size() >= MaxBufferSize)
        throw std::length_error("an INI text of 4 GiB or more");
    m_readEnd = m_buffer.size();
    const std::string_view text = std::string_view(m_buffer).substr(m_textStart);
    // Where the text of the line at pos ends, and how long its break is.
    auto lineAt = [&text](std::size_t pos) {
        const std::size_t end = textEnd(text, pos);
        return std::pair { end, breakLength(text.substr(end)) };
    };
    // Counted first, so that the offsets take no more room than they need.
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        const auto [end, length] = lineAt(pos);
        pos = end + length;
    }
    m_lines.reserve(count);
    bool newlineKnown = false;
    for (std::size_t pos = 0; pos < text.size();) {
        m_lines.push_back(static_cast<std::uint32_t>(m_textStart + pos));
        const auto [end, length] = lineAt(pos);
        if (length > 0 && !newlineKnown) {
            m_newline = eolOf(static_cast<LineNumber>(m_lines.size() - 1));
            newlineKnown = true;
        }
        m_lastLineUnended = length == 0;
        pos = end + length;
    }
}

// The buffer from the line's start to the end of the part it lies in: a
// line read from the file ends where the text as read does, at the latest.
std::string_view IniDocument::lineOnwards(LineNumber line) const
{
    const std::size_t start = m_lines[line];
    const std::size_t limit = start < m_readEnd ? m_readEnd : m_buffer.size();
    return std::string_view(m_buffer).substr(start, limit - start);
}

// Lines that set() writes are never empty, so the CR that ends one cannot
// pair with the LF of the next.
IniDocument::LineParts IniDocument::lineParts(LineNumber line) const
{
    const std::string_view rest = lineOnwards(line);
    const std::size_t end = textEnd(rest, 0);
    return { rest.substr(0, end), rest.substr(end, breakLength(rest.substr(end))) };
}

std::string_view IniDocument::lineText(LineNumber line) const
{
    return lineParts(line).text;
}

IniDocument::Eol IniDocument::eolOf(LineNumber line) const
{
    const std::string_view lineBreak = lineParts(line).lineBreak;
    if (lineBreak.empty())
        return Eol::None;
    if (lineBreak.size() == 2)
        return Eol::CrLf;
    return lineBreak.front() == '\n' ? Eol::Lf : Eol::Cr;
}

bool IniDocument::isHeader(LineNumber line) const
{
    return headerName(lineText(line)).has_value();
}

// The line after the last line of the section whose body starts at body.
IniDocument::LineNumber IniDocument::sectionEnd(LineNumber body) const
{
    LineNumber line = body;
    while (line < m_lines.size() && !isHeader(line))
        ++line;
    return line;
}

// The first section of the name; its entry is made, with a scan for its
// header, at the first lookup of the name.
IniDocument::Section& IniDocument::section(std::string_view name) const
{
    for (Section& known : m_sections) {
        if (foldEqual(known.name, name))
            return known;
    }
    Section found;
    found.name = name;
    // Lines before the first header form the section "", so a "[]" header
    // opens one that reads never reach.
    if (name.empty())
        found.body = 0;
    for (LineNumber line = 0; line < m_lines.size() && found.body == NoLine; ++line) {
        const std::optional<std::string_view> header = headerName(lineText(line));
        if (header && foldEqual(*header, name))
            found.body = line + 1;
    }
    m_sections.push_back(std::move(found));
    return m_sections.back();
}

void IniDocument::indexKeys(Section& section) const
{
    const LineNumber end = sectionEnd(section.body);
    // At most three quarters full once every line is a key.
    section.keySlots.assign(8 + std::size_t(end - section.body) * 4 / 3, NoLine);
    section.keyCount = 0;
    section.keysIndexed = true;
    for (LineNumber line = section.body; line < end; ++line) {
        const std::string_view text = lineText(line);
        if (trim(text).empty())
            continue;
        const std::size_t slot = keySlot(section, keyName(text));
        if (section.keySlots[slot] == NoLine) {
            section.keySlots[slot] = line - section.body;
            ++section.keyCount;
        }
    }
}

// The name of the key on the line, read only up to its '='.
std::string_view IniDocument::keyNameAt(LineNumber line) const
{
    const std::string_view rest = lineOnwards(line);
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != '=' && rest[end] != '\n' && rest[end] != '\r')
        ++end;
    return nameOf(rest.substr(0, end));
}

// The slot that holds the first key of the name, or the empty slot where it
// would go.
std::size_t IniDocument::keySlot(const Section& section, std::string_view name) const
{
    const std::size_t slots = section.keySlots.size();
    std::size_t slot = foldHash(name) % slots;
    while (section.keySlots[slot] != NoLine
        && !foldEqual(keyNameAt(section.body + section.keySlots[slot]), name))
        slot = slot + 1 == slots ? 0 : slot + 1;
    return slot;
}

// The line of the first key of the name in the section; NoLine when none.
IniDocument::LineNumber IniDocument::keyLine(Section& section, std::string_view name) const
{
    if (section.body == NoLine)
        return NoLine;
    if (!section.keysIndexed)
        indexKeys(section);
    const LineNumber relative = section.keySlots[keySlot(section, name)];
    return relative == NoLine ? NoLine : section.body + relative;
}

// Records a key line that no key of its name precedes, keeping the table at
// most three quarters full.
void IniDocument::addKey(Section& section, LineNumber relative) const
{
    if (4 * (section.keyCount + 1) > 3 * section.keySlots.size()) {
        std::vector<LineNumber> old(2 * section.keySlots.size(), NoLine);
        old.swap(section.keySlots);
        section.keyCount = 0;
        for (LineNumber kept : old) {
            if (kept != NoLine)
                addKey(section, kept);
        }
    }
    section.keySlots[keySlot(section, keyNameAt(section.body + relative))] = relative;
    ++section.keyCount;
}

std::optional<std::string_view> IniDocument::value(std::string_view sectionName, std::string_view key) const
{
    const LineNumber line = keyLine(section(nameOf(sectionName)), nameOf(key));
    if (line == NoLine)
        return std::nullopt;
    return lineValue(lineText(line));
}

std::string IniDocument::profileString(
    std::string_view section, std::string_view key, std::size_t limit) const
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

bool IniDocument::set(std::string_view sectionName, std::string_view key, std::string_view value)
{
    if (m_mayReadAsUtf16) {
        // Edited on a copy, so that a text which would read back as UTF-16
        // is refused before anything changes.
        IniDocument edited = *this;
        edited.m_mayReadAsUtf16 = false;
        if (!edited.set(sectionName, key, value) || unmarkedUtf16(edited.text()))
            return false;
        edited.m_mayReadAsUtf16 = true;
        *this = std::move(edited);
        return true;
    }
    if (holdsLineBreakOrNul(sectionName) || holdsLineBreakOrNul(key) || holdsLineBreakOrNul(value))
        return false;
    if (!takes(sectionName) || !takes(key) || !takes(value))
        return false;
    sectionName = trim(sectionName);
    key = trim(key);
    // Such a key line would read back as another key or as a section header.
    if (key.find('=') != std::string_view::npos || key.starts_with('['))
        return false;
    const std::string keyLineText = std::string(key) + '=' + storedValue(value);

    Section& found = section(sectionName);
    if (found.body == NoLine) {
        if (!m_lines.empty() && !endLine(static_cast<LineNumber>(m_lines.size() - 1)))
            return false;
        if (!insertLine(static_cast<LineNumber>(m_lines.size()), '[' + std::string(sectionName) + ']')
            || !insertLine(static_cast<LineNumber>(m_lines.size()), keyLineText))
            return false;
        found.body = static_cast<LineNumber>(m_lines.size() - 1);
        indexKeys(found);
        return true;
    }

    const LineNumber line = keyLine(found, key);
    if (line != NoLine) {
        if (lineValue(lineText(line)) == value)
            return true;
        // The key keeps its line and the spelling of its name in the file.
        return replaceLine(line, std::string(keySpelling(trim(lineText(line)))) + '=' + storedValue(value));
    }

    // Blank lines at the end of a section stay between it and the next one;
    // no key line follows the new one, so no key's place in the section moves.
    LineNumber at = sectionEnd(found.body);
    while (at > found.body && trim(lineText(at - 1)).empty())
        --at;
    // A key line that starts the file must not read as a byte order mark.
    if (at == 0 && m_encoding == Encoding::Utf8
        && (key.starts_with(Utf8Bom) || key.starts_with(Utf16LeBom) || key.starts_with(Utf16BeBom)))
        return false;
    if (at > 0 && !endLine(at - 1))
        return false;
    if (!insertLine(at, keyLineText))
        return false;
    addKey(found, at - found.body);
    return true;
}

// Appends text and its line break to m_buffer; false when the buffer would
// outgrow the offsets.
bool IniDocument::store(std::string_view text, Eol eol)
{
    const std::string_view lineBreak = eolText(eol == Eol::None ? m_newline : eol);
    if (m_buffer.size() + text.size() + lineBreak.size() >= MaxBufferSize)
        return false;
    m_buffer += text;
    m_buffer += lineBreak;
    m_edited = true;
    return true;
}

bool IniDocument::replaceLine(LineNumber line, std::string_view text)
{
    const std::size_t start = m_buffer.size();
    if (!store(text, eolOf(line)))
        return false;
    m_lines[line] = static_cast<std::uint32_t>(start);
    return true;
}

// Puts a new line before line at (at the end when at is the line count),
// ending like the text's first line; sections that start after it move.
bool IniDocument::insertLine(LineNumber at, std::string_view text)
{
    if (m_lines.size() >= NoLine - 1)
        return false;
    const std::size_t start = m_buffer.size();
    if (!store(text, m_newline))
        return false;
    m_lines.insert(m_lines.begin() + at, static_cast<std::uint32_t>(start));
    for (Section& known : m_sections) {
        if (known.body != NoLine && known.body > at)
            ++known.body;
    }
    return true;
}

// Only the text's last line can lack a line end; a line added after it
// needs one, like the text's first line.
bool IniDocument::endLine(LineNumber line)
{
    if (line + 1 != m_lines.size() || !m_lastLineUnended)
        return true;
    if (eolOf(line) == Eol::None && !replaceLine(line, std::string(lineText(line))))
        return false;
    m_lastLineUnended = false;
    return true;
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
    if (!m_edited)
        return m_buffer.substr(m_textStart);
    auto span = [this](LineNumber line) {
        const LineParts parts = lineParts(line);
        const bool last = line + 1 == m_lines.size();
        return std::string_view(m_buffer).substr(
            m_lines[line], parts.text.size() + (last && m_lastLineUnended ? 0 : parts.lineBreak.size()));
    };
    std::size_t size = 0;
    for (LineNumber line = 0; line < m_lines.size(); ++line)
        size += span(line).size();
    std::string out;
    out.reserve(size);
    for (LineNumber line = 0; line < m_lines.size(); ++line)
        out += span(line);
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
        return utf16Text(Utf16LeBom, Utf16Text::ByteOrder::LittleEndian);
    case Encoding::Utf16Be:
        return utf16Text(Utf16BeBom, Utf16Text::ByteOrder::BigEndian);
    }
    return {};
}

// A UTF-16 file read without a byte order mark gets one at its first edit:
// what the edit wrote might otherwise make it read as 8-bit text.
std::string IniDocument::utf16Text(std::string_view bom, Utf16Text::ByteOrder order) const
{
    const std::string_view mark = m_unmarked && !m_edited ? std::string_view() : bom;
    return std::string(mark) + Utf16Text::fromUtf8(plainText(), order) + m_oddByte;
}

bool IniDocument::textIs(std::string_view bytes) const
{
    if (!m_edited && (m_encoding == Encoding::Utf8 || m_encoding == Encoding::Utf8Bom))
        return m_buffer == bytes;
    return text() == bytes;
}
