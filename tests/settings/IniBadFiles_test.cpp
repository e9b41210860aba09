/*
 * Feeds ClassIni a table of malformed settings files, each made by a BadFile generator, and checks
 * that no read returns more than 254 bytes. Any number read either succeeds or throws
 * overflow_error, and a later write leaves every old byte in place. The store gets no size limit,
 * so even the ten-megabyte file is parsed.
 */
#include "IniTempDirFixture.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformFactory.h"
#include "settings/ClassIni.h"
#include "settings/IniStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>

namespace {

struct BadFile
{
    // Used as the test name through the instantiation's name generator.
    const char* name;
    std::function<std::string()> make;
};

std::ostream& operator<<(std::ostream& out, const BadFile& file)
{
    return out << file.name;
}

std::string garbage(std::size_t size)
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(4);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

std::string manyLines()
{
    std::string text = "[VolumeControl]\n0=Win + 2\n[App]\n";
    // Adds numbered application lines until the text reaches 10 * 1024 * 1024 bytes.
    for (int n = 0; text.size() < 10 * 1024 * 1024; ++n)
        text += std::to_string(n) + "=Title" + std::to_string(n)
            + ",/opt/some/long/path/program,Ctrl + Alt + Q,\n";
    return text;
}

// make is called once per test, so large inputs are built only when their test runs.
const BadFile badFiles[] = {
    { "Empty", [] { return std::string(); } },
    { "OnlyBlanks", [] { return std::string(" \t\n\r\n\r \f\v"); } },
    { "BinaryGarbage", [] { return garbage(256 * 1024); } },
    { "TenMegabytes", manyLines },
    { "OneMegabyteLine", [] { return "[VolumeControl]\n0=" + std::string(1024 * 1024, 'w'); } },
    { "OneMegabyteSectionName", [] { return "[" + std::string(1024 * 1024, 's') + "]\n0=1\n"; } },
    { "CarriageReturnsOnly",
        [] { return std::string("[VolumeControl]\r0=Win + 2\r\r\r[CD]\r0=Win + A\r"); } },
    { "DuplicateSections",
        [] { return std::string("[VolumeControl]\n0=a\n[VOLUMECONTROL]\n0=b\n[volumecontrol]\n1=c\n"); } },
    { "NulBytes", [] { return std::string("[VolumeControl]\0\n0=\0\0\n\0[CD]\n", 26); } },
    { "UnclosedSections", [] { return std::string("[[[[\n]]]]\n[\n]\n=\n==\n[VolumeControl\n0=x"); } },
    { "Utf16", [] { return std::string("\xFF\xFE[\0A\0]\0\n\0", 10); } },
};

class IniBadFiles : public testing::TestWithParam<BadFile>
{
};

// Any file reads without harm, and a write keeps every byte that was there.
// The engine itself, without the size limit of the settings file.
TEST_P(IniBadFiles, ReadAndWrittenWithoutHarm)
{
    IniTempDir dir;
    const std::string path = dir.file("Tallowick.ini");
    const std::string before = GetParam().make();
    IniTempDir::write(path, before);
    std::unique_ptr<AtomicFile> files = createPlatformFactory()->createAtomicFile();
    IniStore store(*files, AtomicFile::NoSizeLimit);
    ClassIni ini(store);
    ini.Create(path);

    for (const char* section : { "VolumeControl", "CD", "App", "A", "" }) {
        for (const char* key : { "0", "1", "2", "" }) {
            // A value read back never exceeds 254 bytes, whatever the file holds.
            EXPECT_LE(ini.Text(section, key).size(), 254U);
            try {
                // Only overflow_error is accepted here; any other exception fails the test.
                ini.Data(section, key);
            } catch (const std::overflow_error&) {
                // a number too large for 16 bits is reported, not a crash
            }
        }
    }
    // The write must succeed on any of these files and read back at once.
    EXPECT_TRUE(ini.SetText("Misc", "0", "True"));
    EXPECT_EQ(ini.Text("Misc", "0"), "True");
    const std::string after = IniTempDir::read(path);
    // Compares the first before.size() bytes of the new file with the old text, so the write may
    // only add after it, as the new Misc line does.
    EXPECT_EQ(after.compare(0, before.size(), before), 0) << "the old text stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Ini, IniBadFiles, testing::ValuesIn(badFiles),
    [](const testing::TestParamInfo<BadFile>& row) { return std::string(row.param.name); });

} // namespace
