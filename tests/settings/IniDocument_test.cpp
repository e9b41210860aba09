/*
 * Table-driven tests of the INI engine: each IniCase gives a file's text, one read, number read,
 * write or resave, and the expected outcome. Document runs each case on IniDocument in memory.
 * ClassIniOnDisk runs the same case through IniStore and ClassIni on a real file, where numbers
 * must fit in 16 bits and a write that changes nothing must leave the file's stamp alone.
 * IniEditSequences chains reads and writes on one document, checking that later lookups follow the
 * lines that earlier writes moved and that a copy edits on its own.
 */
#include "IniTempDirFixture.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformFactory.h"
#include "settings/ClassIni.h"
#include "settings/IniDocument.h"
#include "settings/IniStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace std::string_literals;

namespace {

// Selects which call a case makes; Resave reads a value and then writes that same value back.
enum class Op { Text, Int, Write, Resave };

// One operation on a file: its text before, the operation, what it returns
// (the text read, the number read, or "true"/"false" for a write) and the
// file's text after it (reads leave it as it was). Resave reads a value and
// writes it back, as loading and saving a page does; its result is what the
// value reads after that.
struct IniCase
{
    const char* name;
    std::string before;
    Op op;
    std::string section, key, value;
    std::string result;
    // Left empty for reads, whose on-disk check is that the file still equals before.
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const IniCase& c)
{
    return out << c.name;
}

// after stays empty, because a read is checked against before.
IniCase text(const char* name, std::string before, std::string section, std::string key, std::string result)
{
    return { name, std::move(before), Op::Text, std::move(section), std::move(key), {}, std::move(result),
        {} };
}

// Every number case reads key 0 of section A from a one-line file and expects the result as
// decimal text; for example, "0x10" expects "16".
IniCase number(const char* name, std::string value, std::int32_t result)
{
    return { name, "[A]\n0=" + value + "\n", Op::Int, "A", "0", {}, std::to_string(result), {} };
}

// written is what set must return; the refused cases pass the unchanged before as after.
IniCase write(const char* name, std::string before, std::string section, std::string key, std::string value,
    std::string after, bool written = true)
{
    return { name, std::move(before), Op::Write, std::move(section), std::move(key), std::move(value),
        written ? "true" : "false", std::move(after) };
}

// result is what the value reads after the save, and after is the text that the save produces.
IniCase resave(const char* name, std::string before, std::string section, std::string key, std::string result,
    std::string after)
{
    return { name, std::move(before), Op::Resave, std::move(section), std::move(key), {}, std::move(result),
        std::move(after) };
}

// The bytes of text in UTF-16 after its byte order mark.
std::string utf16(std::u16string_view text, bool bigEndian = false)
{
    // Little-endian by default: the mark is FF FE and each unit goes low byte first, so u'A' gives
    // 41 00; big-endian reverses both the mark and each pair.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// The same without the byte order mark.
std::string unmarkedUtf16(std::u16string_view text, bool bigEndian = false)
{
    // Drops the two mark bytes, which utf16 always puts first.
    return utf16(text, bigEndian).substr(2);
}

// 254 bytes is the longest value a read returns whole; 255 is one byte too many.
const std::string s254(254, 'x');
const std::string s255(255, 'y');
// A hotkey text whose 254-byte cut ends in a blank.
const std::string cutAtBlank = std::string(253, 'W') + " Z";

// Each name becomes a test name for both parameterised tests, so names must be unique. Groups
// cover reading, numbers, writing, unchanged values, quoting, resaving, the nameless section and
// UTF-16.
const IniCase cases[] = {
    // Reading
    text("Plain", "[A]\n0=x\n", "A", "0", "x"),
    text("NamesIgnoreLetterCase", "[Misc]\nKey=v\n", "mISC", "KEY", "v"),
    text("BlanksAroundNamesAndValueTrimmed", "  [ A ]  \n \t0 = v w \t\n", " A ", " 0", "v w"),
    text("MissingSection", "[A]\n0=x\n", "B", "0", ""),
    text("MissingKey", "[A]\n0=x\n", "A", "1", ""),
    text("EmptyFile", "", "A", "0", ""),
    text("EmptyValue", "[A]\n0=\n", "A", "0", ""),
    text("FirstDuplicateKeyCounts", "[A]\n0=1\n0=2\n", "A", "0", "1"),
    text("FirstDuplicateSectionCounts", "[A]\n0=1\n[B]\n[a]\n0=2\n", "A", "0", "1"),
    text("LaterDuplicateSectionIsNeverSearched", "[A]\n0=1\n[a]\n1=2\n", "A", "1", ""),
    text("LineWithoutEqualsIsAKeyWithoutValue", "[A]\n0\n0=5\n", "A", "0", ""),
    text("ValueKeepsLaterEquals", "[A]\n0=a=b\n", "A", "0", "a=b"),
    text("BlankInsideKeyName", "[A]\nmy key = v\n", "A", "My Key", "v"),
    text("LinesBeforeFirstSectionAreNotInIt", "0=x\n[A]\n", "A", "0", ""),
    text("KeysBeforeFirstHeaderFormSectionEmpty", "; note\nk = 1\n[A]\nk=2\n", "", "K", "1"),
    text("SectionEmptyWithoutKeys", "[A]\nk=2\n", "", "k", ""),
    text("LaterEmptyHeaderIsNeverReached", "k=1\n[]\nj=2\n", "", "j", ""),
    text("EmptyHeaderAtTopIsNeverReached", "[]\nj=2\n", " ", "j", ""),
    text("TextAfterClosingBracketIgnored", "[A] junk\n0=1\n", "A", "0", "1"),
    text("SectionNameUpToLastBracket", "[A]]\n0=1\n", "A]", "0", "1"),
    text("BracketWithoutCloseIsNoSection", "[A]\n0=1\n[B\n1=2\n", "A", "1", "2"),
    text("CrLfLines", "[A]\r\n0=x\r\n1=y\r\n", "A", "1", "y"),
    text("CrOnlyLines", "[A]\r0=x\r1=y\r", "A", "1", "y"),
    text("MixedLineEnds", "[A]\n0=x\r\n1=y\r2=z", "A", "2", "z"),
    text("ByteOrderMark", "\xEF\xBB\xBF[A]\n0=x\n", "A", "0", "x"),
    text("NoFinalNewline", "[A]\n0=x", "A", "0", "x"),
    text("NulEndsTheValue", "[A]\n0=ab\0cd\n"s, "A", "0", "ab"),
    text("NulInOtherLineHarmless", "[A]\n\0\0\0=\0\n0=x\n"s, "A", "0", "x"),
    text("NulEndsTheKeyName", "[A]\nn\0x=1\n"s, "A", "n", "1"),
    text("NulEndsTheSectionName", "[a\0b]\n0=1\n"s, "A", "0", "1"),
    text("NulEndsTheQueriedNames", "[a]\nn=1\n"s, "a\0b"s, "n\0x"s, "1"),
    text("NulBeforeBlanksInValue", "[A]\n0=ab \0cd\n"s, "A", "0", "ab"),
    text("DoubleQuotesRemoved", "[A]\n0=\"x y\"\n", "A", "0", "x y"),
    text("SingleQuotesRemoved", "[A]\n0='x'\n", "A", "0", "x"),
    text("OnlyOpeningQuoteKept", "[A]\n0=\"x\n", "A", "0", "\"x"),
    text("MismatchedQuotesKept", "[A]\n0=\"x'\n", "A", "0", "\"x'"),
    text("EmptyQuotes", "[A]\n0=\"\"\n", "A", "0", ""),
    text("Value254Whole", "[A]\n0=" + s254 + "\n", "A", "0", s254),
    text("Value255CutTo254", "[A]\n0=" + s255 + "\n", "A", "0", s255.substr(0, 254)),
    text("QuotedValue254Whole", "[A]\n0=\"" + s254 + "\"\n", "A", "0", s254),
    text("CutNeverSplitsUtf8", "[A]\n0=" + std::string(253, 'a') + "\xC3\xA9\n", "A", "0",
        std::string(253, 'a')),
    text("Utf8NamesAndValues", "[Ünï]\nkéy=välue\n", "Ünï", "kéy", "välue"),
    text("Utf16LittleEndian", utf16(u"[A]\r\n0=x\r\n1=Ünï ✓\r\n"), "a", "1", "Ünï ✓"),
    text("Utf16BigEndian", utf16(u"[Ünï]\r\nkéy=välue\r\n", true), "Ünï", "kéy", "välue"),
    text("Utf16SurrogatePair", utf16(u"[A]\n0=\U0001F600\n"), "A", "0", "\U0001F600"),
    text("Utf16OddLastByteIgnored", utf16(u"[A]\n0=x\n") + "\x01", "A", "0", "x"),
    text("Utf16WithoutMark", unmarkedUtf16(u"[Apps]\r\n0=Ünï,/bin/x,Win + 5\r\n"), "Apps", "0",
        "Ünï,/bin/x,Win + 5"),
    text("Utf16BigEndianWithoutMark", unmarkedUtf16(u"[A]\n0=välue\n", true), "A", "0", "välue"),
    text("Utf16WithoutMarkMostlyNonAscii", unmarkedUtf16(u"[\u8BBE]\n\u540D=\u503C\u503C\n"), "\u8BBE",
        "\u540D", "\u503C\u503C"),
    // 8-bit text with a NUL beside its first character, but too few NULs to be UTF-16
    text("NulBesideFirstCharacterStays8Bit", "A\0\n[B]\n0=x\n"s, "B", "0", "x"),

    // Reading a number
    number("Digits", "42", 42),
    number("LeadingDigitsOnly", "12abc", 12),
    number("Negative", "-7", -7),
    number("PlusSign", "+5", 5),
    number("NoDigits", "abc", 0),
    number("SignOnly", "-", 0),
    number("Hexadecimal", "0x10", 16),
    number("NegativeHexadecimal", "-0x10", -16),
    number("HexadecimalWraps", "0xFFFFFFFF", -1),
    number("HexadecimalDigitsAnyCase", "0xaF", 175),
    number("UpperCaseHexadecimalPrefix", "0X1F", 0),
    number("UpperCaseBinaryPrefix", "0B101", 0),
    number("UpperCaseOctalPrefix", "0O17", 0),
    number("NegativeUpperCasePrefix", "-0X10", 0),
    number("HexadecimalStopsAtNonDigit", "0x1G", 1),
    number("Binary", "0b101", 5),
    number("BinaryStopsAtTwo", "0b1021", 2),
    number("Octal", "0o17", 15),
    number("OctalStopsAtEight", "0o78", 7),
    number("PrefixWithoutDigits", "0x", 0),
    number("LeadingZeroIsDecimal", "017", 17),
    number("BlanksBeforeSign", " \t-0b11", -3),
    number("FractionCut", "2.5", 2),
    number("Quoted", "\"15\"", 15),
    number("EmptyGivesDefault", "", -1),
    number("BlankGivesDefault", "   ", -1),
    number("WrapsAt32Bits", "4294967295", -1),
    number("WrapsToMinimum", "2147483648", std::numeric_limits<std::int32_t>::min()),
    { "MissingKeyGivesDefault", "[A]\n", Op::Int, "A", "0", {}, "-1", {} },

    // Writing
    write("NewFile", "", "A", "0", "v", "[A]\n0=v\n"),
    write("OverwriteKeepsPlace", "[A]\n0=a\n1=b\n", "A", "0", "z", "[A]\n0=z\n1=b\n"),
    write("OverwriteKeepsNameSpelling", "[A]\n Key = a \n", "a", "KEY", "z", "[A]\nKey=z\n"),
    write("NewKeyAtEndOfItsSection", "[A]\n0=a\n[B]\n0=b\n", "A", "1", "x", "[A]\n0=a\n1=x\n[B]\n0=b\n"),
    write("NewKeyBeforeBlankLines", "[A]\n0=a\n\n \n[B]\n", "A", "1", "x", "[A]\n0=a\n1=x\n\n \n[B]\n"),
    write("NewKeyAfterOtherLines", "[A]\n;note\n", "A", "0", "x", "[A]\n;note\n0=x\n"),
    write("NewKeyInEmptySection", "[A]\n[B]\n", "A", "0", "x", "[A]\n0=x\n[B]\n"),
    write("NewSectionAtEnd", "[A]\n0=a\n", "B", "0", "x", "[A]\n0=a\n[B]\n0=x\n"),
    write("NewSectionAfterPreamble", "; settings", "A", "0", "x", "; settings\n[A]\n0=x\n"),
    write("NewKeyEndsUnendedLastLine", "[A]\n0=a", "A", "1", "b", "[A]\n0=a\n1=b\n"),
    write("NewSectionEndsUnendedLastLine", "[A]\n0=a", "B", "0", "b", "[A]\n0=a\n[B]\n0=b\n"),
    write("UnendedHeader", "[A]", "A", "0", "b", "[A]\n0=b\n"),
    write("OverwriteKeepsMissingFinalNewline", "[A]\n0=a", "A", "0", "b", "[A]\n0=b"),
    write("CrLfKept", "[A]\r\n0=a\r\n", "A", "1", "b", "[A]\r\n0=a\r\n1=b\r\n"),
    write("CrLfForNewSection", "[A]\r\n0=a\r\n", "B", "0", "b", "[A]\r\n0=a\r\n[B]\r\n0=b\r\n"),
    write("CrOnlyKept", "[A]\r0=a\r", "A", "1", "b", "[A]\r0=a\r1=b\r"),
    write("ByteOrderMarkKept", "\xEF\xBB\xBF[A]\n0=a\n", "A", "0", "b", "\xEF\xBB\xBF[A]\n0=b\n"),
    write("FirstDuplicateSectionWritten", "[A]\n0=1\n[a]\n0=2\n", "A", "0", "x", "[A]\n0=x\n[a]\n0=2\n"),
    write(
        "NewKeyInFirstDuplicateSection", "[A]\n0=1\n[a]\n0=2\n", "A", "1", "x", "[A]\n0=1\n1=x\n[a]\n0=2\n"),
    write("FirstDuplicateKeyWritten", "[A]\n0=1\n0=2\n", "A", "0", "x", "[A]\n0=x\n0=2\n"),
    write("KeyWithoutValueGetsOne", "[A]\n0\n", "A", "0", "v", "[A]\n0=v\n"),
    write("EmptyValueKeepsKey", "[A]\n0=a\n", "A", "0", "", "[A]\n0=\n"),
    write("NamesTrimmed", "", " A ", " 0 ", "v", "[A]\n0=v\n"),
    write("OtherLinesUntouched", "  [A]  \n  x = 1  \n\n[B]\r\n", "A", "y", "2",
        "  [A]  \n  x = 1  \ny=2\n\n[B]\r\n"),
    write("LineFeedInValueRefused", "[A]\n0=a\n", "A", "0", "b\n[B]", "[A]\n0=a\n", false),
    write("CarriageReturnInKeyRefused", "[A]\n0=a\n", "A", "0\r1", "b", "[A]\n0=a\n", false),
    // Found by fuzzing: a key line starting with '[' reads as a header when
    // its value holds a ']'.
    write("KeyStartingWithBracketRefused", "[A]\n", "A", "['x", "[App]\f\\", "[A]\n", false),
    write("KeyWithEqualsRefused", "[A]\n", "A", "a=b", "c", "[A]\n", false),
    write("SectionWithBracketsReadsBack", "", "[x]", "0", "v", "[[x]]\n0=v\n"),
    write("NulInSectionRefused", "[A]\n0=a\n", "A\0B"s, "0", "b", "[A]\n0=a\n", false),

    // Writing the value a key holds changes nothing
    write("SameValueLeavesLineAlone", "[A]\n 0 = x \n", "A", "0", "x", "[A]\n 0 = x \n"),
    write("SameQuotedValueLeavesLineAlone", "[A]\n0=\" x\"\r", "A", "0", " x", "[A]\n0=\" x\"\r"),
    write("LongerValueIsNotTheSame", "[A]\n0=" + s255 + "\n", "A", "0", s255.substr(0, 254),
        "[A]\n0=" + s255.substr(0, 254) + "\n"),

    // Values that would not read back as they are go in quotes
    write("TrailingBlankQuoted", "[A]\n0=a\n", "A", "0", "W Z ", "[A]\n0=\"W Z \"\n"),
    write("LeadingTabQuoted", "", "A", "0", "\tx", "[A]\n0=\"\tx\"\n"),
    write("OwnQuotesQuoted", "", "A", "0", "'x'", "[A]\n0=\"'x'\"\n"),
    write("LoneQuoteNotQuoted", "", "A", "0", "\"x", "[A]\n0=\"x\n"),

    // Loading and saving is a fixed point
    resave("CutEndingInBlank", "[Shutdown]\n0=" + cutAtBlank + "\n", "Shutdown", "0",
        cutAtBlank.substr(0, 254), "[Shutdown]\n0=\"" + cutAtBlank.substr(0, 254) + "\"\n"),
    resave("QuotedInsideQuotes", "[A]\n0='\"x\"'\n", "A", "0", "\"x\"", "[A]\n0='\"x\"'\n"),
    resave("CutQuotedValue", "[A]\n0='" + s255 + "'\n", "A", "0", s255.substr(0, 254),
        "[A]\n0=" + s255.substr(0, 254) + "\n"),
    resave("QuotedBlank", "[A]\n0=\" \"\n", "A", "0", " ", "[A]\n0=\" \"\n"),
    resave("ValueCutAtNul", "[A]\n0=ab\0cd\n"s, "A", "0", "ab", "[A]\n0=ab\0cd\n"s),
    resave("MissingKeyWrittenEmpty", "[A]\n", "A", "0", "", "[A]\n0=\n"),

    // The section named ""
    write("SectionEmptyKeyChanged", "k=1\n[A]\nk=2\n", "", "K", "3", "k=3\n[A]\nk=2\n"),
    write("SectionEmptyKeyAddedAtTop", "[A]\n0=x\n", "", "k", "v", "k=v\n[A]\n0=x\n"),
    write("SectionEmptyKeyAfterItsLines", "; note\nk=1\n\n[A]\n", "", "j", "2", "; note\nk=1\nj=2\n\n[A]\n"),
    write("SectionEmptyKeyBeforeEmptyHeader", "[]\n0=x\n", "", "0", "y", "0=y\n[]\n0=x\n"),
    write("SectionEmptyInEmptyFile", "", "", "k", "v", "k=v\n"),
    write("SectionEmptyKeyEndsUnendedLine", "k=1", "", "j", "2", "k=1\nj=2\n"),
    // Found by fuzzing: such a first line would read as a byte order mark.
    write("KeyLikeByteOrderMarkCannotStartFile", "", "", "\xEF\xBB\xBFk", "v", "", false),
    write("KeyLikeByteOrderMarkAfterOtherLines", "; c\n", "", "\xFF\xFEk", "v", "; c\n\xFF\xFEk=v\n"),

    // UTF-16 files are written back whole in their own encoding
    write("Utf16NewKeyNonAscii", utf16(u"[A]\r\n0=x\r\n"), "A", "1", "Ünï ✓ \U0001F600",
        utf16(u"[A]\r\n0=x\r\n1=Ünï ✓ \U0001F600\r\n")),
    write("Utf16BigEndianNewSection", utf16(u"[A]\n0=x\n", true), "Bé", "0", "ü",
        utf16(u"[A]\n0=x\n[Bé]\n0=ü\n", true)),
    write("Utf16KeepsLoneSurrogate", utf16(u"[A]\n\xD800=1\n0=x\n"), "A", "0", "y",
        utf16(u"[A]\n\xD800=1\n0=y\n")),
    write("Utf16RefusesTextThatIsNotUtf8", utf16(u"[A]\n"), "A", "0", "\xFF", utf16(u"[A]\n"), false),
    write("Utf16RefusesWriteToOddSize", utf16(u"[A]\n") + "\x01", "A", "0", "x", utf16(u"[A]\n") + "\x01",
        false),
    write("Utf16WithoutMarkGetsOneAtItsFirstEdit", unmarkedUtf16(u"[A]\r\n0=x\r\n"), "A", "0", "ü",
        utf16(u"[A]\r\n0=ü\r\n")),
    write("Utf16BigEndianWithoutMarkNewSection", unmarkedUtf16(u"[A]\n", true), "B", "0", "x",
        utf16(u"[A]\n[B]\n0=x\n", true)),
    write("Utf16WithoutMarkUnchangedByTheSameValue", unmarkedUtf16(u"[A]\n0=x\n"), "A", "0", "x",
        unmarkedUtf16(u"[A]\n0=x\n")),
    // Found by fuzzing: 8-bit text that would read as UTF-16 once the line is shorter.
    write(
        "EditThatWouldTurn8BitIntoUtf16Refused", "\0?\0=\v\xff\xff"s, "", "", "", "\0?\0=\v\xff\xff"s, false),
    write("Utf8ByteOrderMarkStaysUtf8", "\xEF\xBB\xBF", "A", "0", "é", "\xEF\xBB\xBF[A]\n0=é\n"),
};

class IniCases : public testing::TestWithParam<IniCase>
{
};

// The engine alone.
TEST_P(IniCases, Document)
{
    const IniCase& c = GetParam();
    IniDocument document(c.before);
    // Parsing alone must give back the exact bytes, including UTF-16, NULs and odd line ends.
    EXPECT_EQ(document.text(), c.before) << "parsing alone changes nothing";
    switch (c.op) {
    case Op::Text:
        EXPECT_EQ(document.profileString(c.section, c.key), c.result);
        break;
    case Op::Int:
        // -1 is the default for a missing or blank value, as EmptyGivesDefault and
        // MissingKeyGivesDefault expect.
        EXPECT_EQ(std::to_string(document.profileInt(c.section, c.key, -1)), c.result);
        break;
    case Op::Write:
        // A refused set must also leave the text as it was, which the refused cases state by
        // giving before as after.
        EXPECT_EQ(document.set(c.section, c.key, c.value) ? "true" : "false", c.result);
        EXPECT_EQ(document.text(), c.after);
        break;
    case Op::Resave: {
        // Writes back what was just read, which may already be cut to 254 bytes or stripped of
        // quotes; after shows how that value is stored.
        ASSERT_TRUE(document.set(c.section, c.key, document.profileString(c.section, c.key)));
        EXPECT_EQ(document.text(), c.after);
        // The saved text must read the same value again, and saving that value once more must give
        // identical text, so loading and saving reach a fixed point.
        IniDocument reloaded(document.text());
        EXPECT_EQ(reloaded.profileString(c.section, c.key), c.result);
        ASSERT_TRUE(reloaded.set(c.section, c.key, c.result));
        EXPECT_EQ(reloaded.text(), c.after) << "a second save changes nothing";
        break;
    }
    }
}

// The same through ClassIni on a real file.
TEST_P(IniCases, ClassIniOnDisk)
{
    const IniCase& c = GetParam();
    IniTempDir dir;
    const std::string path = dir.file("Tallowick.ini");
    // An empty before means no file at all, so ClassIni starts from a missing file, as in NewFile.
    if (!c.before.empty())
        IniTempDir::write(path, c.before);
    std::unique_ptr<AtomicFile> files = createPlatformFactory()->createAtomicFile();
    // Here the store keeps its default size limit, unlike IniBadFiles.
    IniStore store(*files);
    ClassIni ini(store);
    ini.Create(path);
    switch (c.op) {
    case Op::Text:
        EXPECT_EQ(ini.Text(c.section, c.key), c.result);
        break;
    case Op::Int: {
        // ClassIni::Data returns 16-bit numbers, so a 32-bit result outside -32768 to 32767 must
        // throw; WrapsToMinimum's INT32_MIN is one such case.
        const std::int32_t expected = std::stoi(c.result);
        if (expected < std::numeric_limits<std::int16_t>::min()
            || expected > std::numeric_limits<std::int16_t>::max()) {
            EXPECT_THROW(ini.Data(c.section, c.key), std::overflow_error);
        } else {
            EXPECT_EQ(ini.Data(c.section, c.key), expected);
        }
        break;
    }
    case Op::Write:
    case Op::Resave: {
        // The stamp is taken before the write so that an unchanged file can be shown to be
        // untouched; a missing file has no stamp, and that check is then skipped.
        const std::optional<AtomicFile::Stamp> stamp = files->stamp(path);
        // Resave writes the value ClassIni just read, as a page does when it loads and saves.
        const std::string value = c.op == Op::Write ? c.value : ini.Text(c.section, c.key);
        EXPECT_EQ(
            ini.SetText(c.section, c.key, value) ? "true" : "false", c.op == Op::Write ? c.result : "true");
        EXPECT_EQ(IniTempDir::read(path), c.after);
        // After a successful write, ClassIni must read what IniDocument reads from the expected
        // text; for example, a quoted value comes back without its quotes.
        if (c.op == Op::Resave || c.result == "true") {
            EXPECT_EQ(ini.Text(c.section, c.key), IniDocument(c.after).profileString(c.section, c.key));
        }
        if (c.after == c.before && stamp) {
            EXPECT_EQ(files->stamp(path), stamp) << "a write that changes nothing leaves the file alone";
        }
        // Writes return here, because the final check expects the file unchanged.
        return;
    }
    }
    // Reads of any kind must leave the file's bytes as they were.
    EXPECT_EQ(IniTempDir::read(path), c.before) << "a read leaves the file alone";
}

INSTANTIATE_TEST_SUITE_P(Ini, IniCases, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<IniCase>& row) { return std::string(row.param.name); });

// One step on a document: a write of value, or (without one) a read that
// must give expected ("" for missing).
struct Step
{
    // value set means a write; without it, the step is a read that must give expected.
    std::string section, key;
    std::optional<std::string> value;
    std::string expected;
};

// Builds a write step; expected stays empty and is not used.
Step set(std::string section, std::string key, std::string value)
{
    return { std::move(section), std::move(key), std::move(value), {} };
}

// Builds a read step; "" stands for a missing value.
Step read(std::string section, std::string key, std::string expected)
{
    return { std::move(section), std::move(key), std::nullopt, std::move(expected) };
}

// Several reads and writes on one document: what earlier lookups found must
// follow the lines that later writes add, replace or end.
struct EditSequence
{
    const char* name;
    std::string before;
    std::vector<Step> steps;
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const EditSequence& c)
{
    return out << c.name;
}

// Each sequence reads around writes that shift lines. For example, adding x=9 to A moves B down
// one line, yet B/b still reads 2, and its later write lands on B's own line.
const EditSequence sequences[] = {
    { "LaterSectionMovesWhenAnEarlierOneGrows", "[A]\na=1\n\n[B]\nb=2\n",
        { read("B", "b", "2"), set("A", "x", "9"), read("B", "b", "2"), set("B", "b", "3"),
            set("B", "c", "4"), read("A", "x", "9"), read("a", "A", "1") },
        "[A]\na=1\nx=9\n\n[B]\nb=3\nc=4\n" },
    { "UnendedLastLineIsEndedOnceALineFollows", "[A]\r\na=1",
        { set("A", "a", "2"), read("A", "a", "2"), set("A", "b", "3"), set("C", "c", "1"),
            read("A", "a", "2") },
        "[A]\r\na=2\r\nb=3\r\n[C]\r\nc=1\r\n" },
    { "TopOfFileGrowsBeforeTheFirstHeader", "x=1\n[A]\na=1",
        { read("A", "a", "1"), set("", "y", "2"), read("A", "a", "1"), set("A", "a", "5"),
            read("", "x", "1") },
        "x=1\ny=2\n[A]\na=5" },
    { "MissingSectionIsFoundOnceAdded", "[A]\na=1\n",
        { read("Z", "z", ""), set("Z", "z", "1"), read("z", "Z", "1"), set("z", "Z", "2"), set("Z", "w", "3"),
            read("Z", "w", "3") },
        "[A]\na=1\n[Z]\nz=2\nw=3\n" },
    { "ReplacedLineKeepsItsCrLineEnd", "[A]\ra=1\r\n[B]\nb=1",
        { set("A", "a", "22"), set("B", "b", "33"), read("A", "a", "22") }, "[A]\ra=22\r\n[B]\nb=33" },
};

class IniEditSequences : public testing::TestWithParam<EditSequence>
{
};

TEST_P(IniEditSequences, ReadsFollowTheWrites)
{
    const EditSequence& c = GetParam();
    IniDocument document(c.before);
    for (const Step& step : c.steps) {
        if (step.value) {
            // A refused write stops the sequence, because the later steps depend on it.
            ASSERT_TRUE(document.set(step.section, step.key, *step.value)) << step.section << "/" << step.key;
        } else {
            EXPECT_EQ(document.profileString(step.section, step.key), step.expected)
                << step.section << "/" << step.key;
        }
    }
    EXPECT_EQ(document.text(), c.after);
    // textIs must agree with text(): true for the final text and false for the starting one, which
    // every sequence changes.
    EXPECT_TRUE(document.textIs(c.after));
    EXPECT_FALSE(document.textIs(c.before));

    // A copy edits on its own, and the text read back holds the same values.
    IniDocument copy = document;
    ASSERT_TRUE(copy.set("A", "copy", "1"));
    EXPECT_EQ(document.text(), c.after);
    // A fresh parse of the final text must answer every step's lookup exactly as the edited
    // document does.
    const IniDocument reread(c.after);
    for (const Step& step : c.steps)
        EXPECT_EQ(
            reread.profileString(step.section, step.key), document.profileString(step.section, step.key));
}

INSTANTIATE_TEST_SUITE_P(Ini, IniEditSequences, testing::ValuesIn(sequences),
    [](const testing::TestParamInfo<EditSequence>& row) { return std::string(row.param.name); });

} // namespace
