// Figures of the INI engine on a settings file with 1,000 applications:
// parsing, reading every value, writing one value and the whole App
// section. Writes go to a real file in the temporary directory and include
// the flush to disk.
#include "platform/AtomicFile.h"
#include "platform/PlatformFactory.h"
#include "settings/ClassIni.h"
#include "settings/IniDocument.h"
#include "settings/IniStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int Apps = 1000;

std::vector<IniWrite> appSection(const std::string& generation)
{
    std::vector<IniWrite> writes;
    for (int n = 0; n < Apps; ++n) {
        writes.push_back({ "App", std::to_string(n),
            generation + std::to_string(n) + ",/usr/lib/some/program/" + generation + std::to_string(n)
                + ",Ctrl + Alt + " + static_cast<char>('A' + n % 26) + "," });
    }
    writes.push_back({ "App", std::to_string(Apps), "" });
    return writes;
}

std::string settingsText()
{
    IniDocument document;
    const char* sections[] = { "VolumeControl", "Shutdown", "CD", "Timer", "Startup", "Misc" };
    for (const char* section : sections) {
        for (int key = 0; key < 5; ++key)
            document.set(section, std::to_string(key), "Ctrl + Alt + Z");
    }
    for (const IniWrite& write : appSection("Program"))
        document.set(write.section, write.key, write.text);
    return document.text();
}

// A settings file with 1,000 applications in a fresh directory.
class SettingsFixture
{
public:
    SettingsFixture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowick-bench-XXXXXX").string();
        m_dir = ::mkdtemp(pattern.data());
        m_path = (m_dir / "Tallowick.ini").string();
        m_files->replace(m_path, settingsText());
    }
    ~SettingsFixture() { std::filesystem::remove_all(m_dir); }
    SettingsFixture(const SettingsFixture&) = delete;
    SettingsFixture& operator=(const SettingsFixture&) = delete;

    AtomicFile& files() { return *m_files; }
    const std::string& path() const { return m_path; }

private:
    std::unique_ptr<AtomicFile> m_files = createPlatformFactory()->createAtomicFile();
    std::filesystem::path m_dir;
    std::string m_path;
};

// The reads of a load: 22 fixed values and one per application.
void readAll(ClassIni& ini)
{
    for (const char* section : { "VolumeControl", "Shutdown", "CD", "Timer", "Startup", "Misc" }) {
        for (int key = 0; key < 4; ++key)
            benchmark::DoNotOptimize(ini.Text(section, std::to_string(key)));
    }
    for (int n = 0; n <= Apps; ++n)
        benchmark::DoNotOptimize(ini.Text("App", std::to_string(n)));
}

void BM_ParseThousandApps(benchmark::State& state)
{
    const std::string text = settingsText();
    for (auto _ : state)
        benchmark::DoNotOptimize(IniDocument(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseThousandApps)->Unit(benchmark::kMicrosecond);

void BM_SerialiseThousandApps(benchmark::State& state)
{
    const IniDocument document(settingsText());
    for (auto _ : state)
        benchmark::DoNotOptimize(document.text());
}
BENCHMARK(BM_SerialiseThousandApps)->Unit(benchmark::kMicrosecond);

// Every value of the file through ClassIni, one store for the program's run.
void BM_ReadEveryValue(benchmark::State& state)
{
    SettingsFixture fixture;
    IniStore store(fixture.files());
    ClassIni ini(store);
    ini.Create(fixture.path());
    for (auto _ : state)
        readAll(ini);
}
BENCHMARK(BM_ReadEveryValue)->Unit(benchmark::kMillisecond);

// The same when every read parses the file anew, as without the store's
// cache.
void BM_ReadEveryValueParsingEachTime(benchmark::State& state)
{
    SettingsFixture fixture;
    for (auto _ : state) {
        for (int n = 0; n <= Apps + 24; ++n) {
            IniStore store(fixture.files());
            ClassIni ini(store);
            ini.Create(fixture.path());
            benchmark::DoNotOptimize(ini.Text("App", std::to_string(n % Apps)));
        }
    }
}
BENCHMARK(BM_ReadEveryValueParsingEachTime)->Unit(benchmark::kMillisecond);

void BM_WriteOneValue(benchmark::State& state)
{
    SettingsFixture fixture;
    IniStore store(fixture.files());
    ClassIni ini(store);
    ini.Create(fixture.path());
    int n = 0;
    for (auto _ : state)
        ini.SetText("VolumeControl", "2", std::to_string(++n % 20));
}
BENCHMARK(BM_WriteOneValue)->Unit(benchmark::kMillisecond);

// The whole App section in one replacement, alternating two generations so
// every value changes.
void BM_WriteAppSection(benchmark::State& state)
{
    SettingsFixture fixture;
    IniStore store(fixture.files());
    ClassIni ini(store);
    ini.Create(fixture.path());
    const std::vector<IniWrite> generations[] = { appSection("Other"), appSection("Program") };
    int n = 0;
    for (auto _ : state)
        ini.SetTexts(generations[++n % 2]);
}
BENCHMARK(BM_WriteAppSection)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
