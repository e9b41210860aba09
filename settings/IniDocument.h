#pragma once

#include "settings/Utf16Text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
    // Takes the bytes over instead of copying them. Throws std::length_error
    // for a text of 4 GiB or more.
    explicit IniDocument(std::string&& bytes);

    // The value as it reads: trimmed, without one pair of enclosing quotes,
    // up to the first NUL; nullopt when the section or key is missing or the
    // key has no value. The view lasts until the next set().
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
    // order mark, or an 8-bit text that would then read as UTF-16), or when
    // a UTF-16 file cannot take it (text that is not UTF-8, or a file of an
    // odd byte count).
    bool set(std::string_view section, std::string_view key, std::string_view value);

    // The whole file in its own encoding.
    std::string text() const;
    // Whether text() gives these bytes; for a document that set() has not
    // changed, without building the text.
    bool textIs(std::string_view bytes) const;

    static constexpr std::size_t MaxProfileString = 254;

private:
    // A settings file may hold hundreds of thousands of short lines, so the
    // document keeps the file's bytes once, each line as the offset where it
    // starts, and an index only for the sections it is asked about.
    using LineNumber = std::uint32_t;
    static constexpr LineNumber NoLine = UINT32_MAX;

    enum class Eol : std::uint8_t { None, Lf, CrLf, Cr };
    enum class Encoding : std::uint8_t { Utf8, Utf8Bom, Utf16Le, Utf16Be };

    // A section that has been looked up by this name, and the first line of
    // each key name in it, built at the first key lookup: an open-addressing
    // table of line numbers counted from the section's first body line.
    struct Section
    {
        std::string name;
        LineNumber body = NoLine; // the line after the header; NoLine when missing
        bool keysIndexed = false;
        std::uint32_t keyCount = 0;
        std::vector<LineNumber> keySlots;
    };

    // Lines written after the read always carry their line break in
    // m_buffer.
    struct LineParts
    {
        std::string_view text, lineBreak;
    };

    void readUtf16(std::string_view units, Utf16Text::ByteOrder order);
    void parse();
    std::string_view lineOnwards(LineNumber line) const;
    LineParts lineParts(LineNumber line) const;
    std::string_view lineText(LineNumber line) const;
    Eol eolOf(LineNumber line) const;
    bool isHeader(LineNumber line) const;
    LineNumber sectionEnd(LineNumber body) const;
    Section& section(std::string_view name) const;
    std::string_view keyNameAt(LineNumber line) const;
    std::size_t keySlot(const Section& section, std::string_view name) const;
    LineNumber keyLine(Section& section, std::string_view name) const;
    void indexKeys(Section& section) const;
    void addKey(Section& section, LineNumber relative) const;
    bool takes(std::string_view text) const;
    bool store(std::string_view text, Eol eol);
    bool replaceLine(LineNumber line, std::string_view text);
    bool insertLine(LineNumber at, std::string_view text);
    bool endLine(LineNumber line);
    static std::string_view eolText(Eol eol);
    std::string plainText() const;
    std::string utf16Text(std::string_view bom, Utf16Text::ByteOrder order) const;

    Encoding m_encoding = Encoding::Utf8;
    std::string m_oddByte; // the last byte of a UTF-16 file of an odd size
    bool m_unmarked = false; // a UTF-16 file read without a byte order mark
    bool m_mayReadAsUtf16 = false; // an 8-bit text that edits could make read as UTF-16
    // The text as read (with its UTF-8 byte order mark, if any), then the
    // lines that set() wrote, each followed by its line end.
    std::string m_buffer;
    std::size_t m_textStart = 0; // after the byte order mark
    std::size_t m_readEnd = 0; // where the text as read ends in m_buffer
    std::vector<std::uint32_t> m_lines; // where each line starts in m_buffer
    bool m_lastLineUnended = false; // the file ends without a line end
    bool m_edited = false;
    Eol m_newline = Eol::Lf;
    // Filled by lookups, so not for use from two threads at once.
    mutable std::vector<Section> m_sections;
};
