#include "settings/IniDocument.h"

namespace {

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

// The name of a trimmed key line: the text before the first '=', trimmed.
std::string_view keyName(std::string_view trimmedLine)
{
    return trim(trimmedLine.substr(0, trimmedLine.find('=')));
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

IniDocument::IniDocument(std::string_view text)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) {
        m_bom = bom;
        text.remove_prefix(bom.size());
    }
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
            m_sectionIndex.try_emplace(
                std::string(trim(trimmed.substr(1, close - 1))), m_sections.size() - 1);
            return;
        }
    }
    if (m_sections.empty()) {
        m_preamble.push_back(Line { std::string(text), eol });
        return;
    }
    Section& section = m_sections.back();
    if (!trimmed.empty())
        section.keys.try_emplace(std::string(keyName(trimmed)), section.body.size());
    section.body.push_back(Line { std::string(text), eol });
}

std::optional<std::string_view> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto sectionAt = m_sectionIndex.find(trim(section));
    if (sectionAt == m_sectionIndex.end())
        return std::nullopt;
    const Section& found = m_sections[sectionAt->second];
    const auto keyAt = found.keys.find(trim(key));
    if (keyAt == found.keys.end())
        return std::nullopt;
    const std::string_view line = found.body[keyAt->second].text;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(equals + 1));
}

std::string IniDocument::profileString(std::string_view section, std::string_view key, std::size_t limit) const
{
    const std::optional<std::string_view> found = value(section, key);
    if (!found)
        return {};
    std::string_view text = *found;
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    text = text.substr(0, text.find('\0'));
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
    // Digits accumulate in 32 bits and wrap on overflow, as the system's
    // string-to-integer conversion does; no digits read as 0. Only decimal
    // digits count: a "0x" prefix reads as 0.
    std::uint32_t number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = number * 10U + static_cast<std::uint32_t>(text[i] - '0');
    return static_cast<std::int32_t>(negative ? 0U - number : number);
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    if (holdsLineBreakOrNul(section) || holdsLineBreakOrNul(key) || holdsLineBreakOrNul(value))
        return false;
    section = trim(section);
    key = trim(key);
    // Such a key line would read back as another key or as a section header.
    if (key.find('=') != std::string_view::npos || key.starts_with('['))
        return false;
    std::string keyLine = std::string(key) + '=' + std::string(value);

    const auto sectionAt = m_sectionIndex.find(section);
    if (sectionAt == m_sectionIndex.end()) {
        if (!m_sections.empty())
            endLastLine(
                m_sections.back().body.empty() ? m_sections.back().header : m_sections.back().body.back());
        else if (!m_preamble.empty())
            endLastLine(m_preamble.back());
        Section added { Line { '[' + std::string(section) + ']', m_newline }, {}, {} };
        added.body.push_back(Line { std::move(keyLine), m_newline });
        added.keys.emplace(std::string(key), 0);
        m_sections.push_back(std::move(added));
        m_sectionIndex.emplace(std::string(section), m_sections.size() - 1);
        return true;
    }

    Section& found = m_sections[sectionAt->second];
    const auto keyAt = found.keys.find(key);
    if (keyAt != found.keys.end()) {
        // The key keeps its line and the spelling of its name in the file.
        Line& line = found.body[keyAt->second];
        line.text = std::string(keyName(trim(line.text))) + '=' + std::string(value);
        return true;
    }

    // Blank lines at the end of a section stay between it and the next one.
    std::size_t at = found.body.size();
    while (at > 0 && trim(found.body[at - 1].text).empty())
        --at;
    endLastLine(at > 0 ? found.body[at - 1] : found.header);
    found.body.insert(
        found.body.begin() + static_cast<std::ptrdiff_t>(at), Line { std::move(keyLine), m_newline });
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

std::string IniDocument::text() const
{
    std::size_t size = m_bom.size();
    auto measure = [&size](const Line& line) { size += line.text.size() + 2; };
    for (const Line& line : m_preamble)
        measure(line);
    for (const Section& section : m_sections) {
        measure(section.header);
        for (const Line& line : section.body)
            measure(line);
    }
    std::string out;
    out.reserve(size);
    out += m_bom;
    auto append = [&out](const Line& line) {
        out += line.text;
        out += eolText(line.eol);
    };
    for (const Line& line : m_preamble)
        append(line);
    for (const Section& section : m_sections) {
        append(section.header);
        for (const Line& line : section.body)
            append(line);
    }
    return out;
}
