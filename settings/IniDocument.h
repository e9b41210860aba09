#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One value to write: section, key and text.
struct IniWrite
{
    std::string section, key, text;
};

// The text of an INI file, read and edited by the rules of the Windows
// profile functions, and written back byte for byte except the lines an
// edit touched.
//
// Reading: a line whose trimmed text starts with '[' and holds a ']' opens a
// section named by the trimmed text up to the last ']'. Any other non-blank
// line inside a section is a key: the trimmed text before the first '=' is
// its name, the trimmed text after it its value; a line without '=' is a key
// without a value, which reads as missing. Lines before the first section
// belong to none. Names match without regard to ASCII letter case; only the
// first section of a name and the first key of a name in it count. CR LF, LF
// and a lone CR each end a line; a leading UTF-8 byte order mark is kept
// but not part of the text; NUL and other bytes are ordinary characters.
//
// Where the system's own behaviour is not certain, these are choices: names
// inside brackets are trimmed; letter case is folded for ASCII letters only
// (text is UTF-8 here, not an ANSI code page); a line without '=' takes part
// in name matching; lines before the first section are in none; a new key
// goes before the blank lines that end its section; no blank line is put
// before a new section; a new file uses LF line ends; an overwritten key's
// line becomes name=value without blanks around '='; values are written as
// given (reads trim them).
class IniDocument
{
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text);

    // The trimmed value; nullopt when the section or key is missing or the
    // key has no value.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    // What GetPrivateProfileStringA with a 255-byte buffer returns: the
    // value without one pair of enclosing quotes, cut to 254 bytes (or to
    // limit) and at the first NUL; "" when missing.
    std::string profileString(
        std::string_view section, std::string_view key, std::size_t limit = MaxProfileString) const;

    // What GetPrivateProfileIntA returns: fallback when the profile string is
    // empty, otherwise its leading decimal number.
    std::int32_t profileInt(std::string_view section, std::string_view key, std::int32_t fallback) const;

    // Sets a key's value. An existing key keeps its line; a new key goes
    // after the last non-blank line of the section's first occurrence, a new
    // section at the end of the text. New lines end like the text's first
    // line (LF in a text without one). Returns false, changing nothing, when
    // the write could not be read back but would change the file's structure
    // instead: a line break or NUL in any text, a key holding '=' or starting
    // with '['.
    bool set(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

    static constexpr std::size_t MaxProfileString = 254;

private:
    enum class Eol : std::uint8_t { None, Lf, CrLf, Cr };
    struct Line
    {
        std::string text;
        Eol eol;
    };

    // Hashes and compares names without regard to ASCII letter case; lookups
    // take a string_view without building a string.
    struct FoldHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct FoldEqual
    {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using NameIndex = std::unordered_map<std::string, std::size_t, FoldHash, FoldEqual>;

    struct Section
    {
        Line header;
        std::vector<Line> body;
        NameIndex keys; // first line of each key name in body
    };

    void addLine(std::string_view text, Eol eol);
    void endLastLine(Line& line) const;
    static std::string_view eolText(Eol eol);

    std::string m_bom;
    std::vector<Line> m_preamble;
    std::vector<Section> m_sections;
    NameIndex m_sectionIndex; // first section of each name
    Eol m_newline = Eol::Lf;
    bool m_newlineKnown = false;
};
