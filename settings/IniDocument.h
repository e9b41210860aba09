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
// line is a key of the section above it: the trimmed text before the first
// '=' is its name, the trimmed text after it its value; a line without '='
// is a key without a value, which reads as missing. Lines before the first
// section header form the section named "". A NUL ends a name or a value as
// the end of its line would. Names match without regard to ASCII letter
// case; only the first section of a name and the first key of a name in it
// count (so a "[]" header opens a section that reads never reach). CR LF, LF
// and a lone CR each end a line. A leading UTF-8 byte order mark is kept but
// not part of the text; a file that starts with a UTF-16 byte order mark
// (either byte order) is read as UTF-16 and written back whole in it.
//
// Where the system's own behaviour is not certain, these are choices: names
// inside brackets are trimmed; letter case is folded for ASCII letters only
// (text is UTF-8 here, not an ANSI code page); a line without '=' takes part
// in name matching; a new key goes before the blank lines that end its
// section; no blank line is put before a new section; a new file uses LF
// line ends; an overwritten key's line becomes name=value without blanks
// around '='; a value that would not read back as written (blanks at either
// end, or enclosing quotes of its own) is written inside double quotes.
class IniDocument
{
public:
    IniDocument();
    explicit IniDocument(std::string_view bytes);

    // The value as it reads: trimmed, without one pair of enclosing quotes,
    // up to the first NUL; nullopt when the section or key is missing or the
    // key has no value.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    // What GetPrivateProfileStringA with a 255-byte buffer returns: the value
    // cut to 254 bytes (or to limit); "" when missing.
    std::string profileString(
        std::string_view section, std::string_view key, std::size_t limit = MaxProfileString) const;

    // What GetPrivateProfileIntA returns: fallback when the profile string is
    // empty, otherwise its leading number in the system's base-0 conversion:
    // an optional sign, then "0x" hexadecimal, "0o" octal, "0b" binary (the
    // prefixes in lower case only) or else decimal digits, up to the first character that is no digit of the
    // base, wrapping at 32 bits.
    std::int32_t profileInt(std::string_view section, std::string_view key, std::int32_t fallback) const;

    // Sets a key's value so that value() reads it back exactly. An existing
    // key keeps its line, and a key that reads as the value already keeps
    // its line untouched; a new key goes after the last non-blank line of the
    // section's first occurrence (in section "", before the first header), a
    // new section at the end of the text. New lines end like the text's
    // first line (LF in a text without one). Returns false, changing nothing,
    // when the write could not be read back but would change the file's
    // structure instead (a line break or NUL in any text, a key holding '='
    // or starting with '[', a key that would start the file with a byte
    // order mark), or when a UTF-16 file cannot take it (text that is not
    // UTF-8, or a file of an odd byte count).
    bool set(std::string_view section, std::string_view key, std::string_view value);

    // The whole file in its own encoding.
    std::string text() const;

    static constexpr std::size_t MaxProfileString = 254;

private:
    enum class Eol : std::uint8_t { None, Lf, CrLf, Cr };
    enum class Encoding : std::uint8_t { Utf8, Utf8Bom, Utf16Le, Utf16Be };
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
        std::optional<Line> header; // none for the lines before the first header
        std::vector<Line> body;
        NameIndex keys; // first line of each key name in body
    };

    void parse(std::string_view text);
    void addLine(std::string_view text, Eol eol);
    bool takes(std::string_view text) const;
    void endLastLine(Line& line) const;
    static std::string_view eolText(Eol eol);
    std::string plainText() const;

    Encoding m_encoding = Encoding::Utf8;
    std::string m_oddByte; // the last byte of a UTF-16 file of an odd size
    std::vector<Section> m_sections;
    NameIndex m_sectionIndex; // first section of each name
    Eol m_newline = Eol::Lf;
    bool m_newlineKnown = false;
};
