#include "IniTempDirFixture.h"
#include "platform/AtomicFile.h"
#include "settings/ClassIni.h"
#include "settings/IniDocument.h"
#include "settings/IniStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace std::string_literals;

namespace {

enum class Op { Text, Int, Write };

// One operation on a file: its text before, the operation, what it returns
// (the text read, the number read, or "true"/"false" for a write) and the
// file's text after it (reads leave it as it was).
struct IniCase
{
    const char* name;
    std::string before;
    Op op;
    std::string section, key, value;
    std::string result;
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const IniCase& c)
{
    return out << c.name;
}

IniCase text(const char* name, std::string before, std::string section, std::string key, std::string result)
{
    return { name, std::move(before), Op::Text, std::move(section), std::move(key), {}, std::move(result),
        {} };
}

IniCase number(const char* name, std::string value, std::int32_t result)
{
    return { name, "[A]\n0=" + value + "\n", Op::Int, "A", "0", {}, std::to_string(result), {} };
}

IniCase write(const char* name, std::string before, std::string section, std::string key, std::string value,
    std::string after, bool written = true)
{
    return { name, std::move(before), Op::Write, std::move(section), std::move(key), std::move(value),
        written ? "true" : "false", std::move(after) };
}

const std::string s254(254, 'x');
const std::string s255(255, 'y');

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
    text("LinesBeforeFirstSectionBelongToNone", "0=x\n[A]\n", "A", "0", ""),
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

    // Reading a number
    number("Digits", "42", 42),
    number("LeadingDigitsOnly", "12abc", 12),
    number("Negative", "-7", -7),
    number("PlusSign", "+5", 5),
    number("NoDigits", "abc", 0),
    number("SignOnly", "-", 0),
    number("HexPrefixNotRead", "0x1F", 0),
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
};

class IniCases : public testing::TestWithParam<IniCase>
{
};

// The engine alone.
TEST_P(IniCases, Document)
{
    const IniCase& c = GetParam();
    IniDocument document(c.before);
    EXPECT_EQ(document.text(), c.before) << "parsing alone changes nothing";
    switch (c.op) {
    case Op::Text:
        EXPECT_EQ(document.profileString(c.section, c.key), c.result);
        break;
    case Op::Int:
        EXPECT_EQ(std::to_string(document.profileInt(c.section, c.key, -1)), c.result);
        break;
    case Op::Write:
        EXPECT_EQ(document.set(c.section, c.key, c.value) ? "true" : "false", c.result);
        EXPECT_EQ(document.text(), c.after);
        break;
    }
}

// The same through ClassIni on a real file.
TEST_P(IniCases, ClassIniOnDisk)
{
    const IniCase& c = GetParam();
    IniTempDir dir;
    const std::string path = dir.file("Tallowick.ini");
    if (!c.before.empty())
        IniTempDir::write(path, c.before);
    std::unique_ptr<AtomicFile> files = createAtomicFile();
    IniStore store(*files);
    ClassIni ini(store);
    ini.Create(path);
    switch (c.op) {
    case Op::Text:
        EXPECT_EQ(ini.Text(c.section, c.key), c.result);
        break;
    case Op::Int: {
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
        EXPECT_EQ(ini.SetText(c.section, c.key, c.value) ? "true" : "false", c.result);
        EXPECT_EQ(IniTempDir::read(path), c.after);
        if (c.result == "true") {
            EXPECT_EQ(ini.Text(c.section, c.key), IniDocument(c.after).profileString(c.section, c.key));
        }
        return;
    }
    EXPECT_EQ(IniTempDir::read(path), c.before) << "a read leaves the file alone";
}

INSTANTIATE_TEST_SUITE_P(Ini, IniCases, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<IniCase>& row) { return std::string(row.param.name); });

} // namespace
