// Loads and saves a settings file that holds 1,000 applications: the load
// that runs at every start (with a fresh INI store, so nothing is cached,
// and again with the store's cache warm) and the save that follows every
// change of the application list.

#include "platform/AtomicFile.h"
#include "platform/PlatformFactory.h"
#include "platform/fake/FakeAutostart.h"
#include "platform/fake/FakeCDDriveFinder.h"
#include "platform/fake/FakeConfigDirectory.h"
#include "platform/fake/FakeMessageBox.h"
#include "settings/DefaultSettings.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsSaver.h"
#include "tests/settings/IniTempDirFixture.h"
#include "tests/settings/PageModelsFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The number of App entries written. Key 1000 follows them with an empty value.
constexpr int ApplicationCount = 1000;

// A settings file with the defaults and the applications, in a temporary
// directory that lives as long as the object.
class SettingsFileWithApplications
{
public:
    // Writes the defaults through SettingsFile, then appends the App section to the file's text.
    // For example, n = 27 gives "27=Program 27,/opt/programs/program-27/bin/program,Ctrl + Alt +
    // B,", since 27 % 26 is 1.
    SettingsFileWithApplications()
    {
        FakeAutostart autostart;
        WriteDefaultSettings(m_file, autostart, m_messageBox);
        std::string apps = "[App]\n";
        for (int n = 0; n < ApplicationCount; ++n) {
            apps += std::to_string(n) + "=Program " + std::to_string(n) + ",/opt/programs/program-"
                + std::to_string(n) + "/bin/program," + "Ctrl + Alt + " + std::string(1, char('A' + n % 26))
                + ",\n";
        }
        apps += std::to_string(ApplicationCount) + "=\n";
        IniTempDir::write(m_file.path(), IniTempDir::read(m_file.path()) + apps);
    }

    const ConfigDirectory& directory() const { return m_directory; }

private:
    // Members are built in declaration order. m_directory reads m_dir's path, m_store uses
    // *m_atomicFile, and m_file uses the three before it, so moving one above what it uses would
    // hand it an unbuilt object.
    IniTempDir m_dir;
    FakeConfigDirectory m_directory { m_dir.path().string() };
    std::unique_ptr<AtomicFile> m_atomicFile = createPlatformFactory()->createAtomicFile();
    IniStore m_store { *m_atomicFile };
    FakeMessageBox m_messageBox;
    SettingsFile m_file { m_directory, m_store, m_messageBox };
};

// The page controls and hotkeys after one load of the file.
struct LoadedSettings
{
    // The members are built before this body runs, and LoadSettings fills pages, hotkeys, cdDrive
    // and autostart in one pass.
    explicit LoadedSettings(const SettingsFile& file)
    {
        LoadSettings(file, pages.all, hotkeys, cdDrive, autostart);
    }

    EventLog log;
    LoggedPageModels pages { log };
    RecordingHotkeys hotkeys { log };
    FakeCDDriveFinder cdDrive;
    FakeAutostart autostart;
};

// A new IniStore each iteration means every load reads and parses the file anew. The final check
// expects 1,010 entries: ten besides the 1,000 applications.
void LoadColdStore(benchmark::State& state)
{
    const SettingsFileWithApplications settings;
    const std::unique_ptr<AtomicFile> atomicFile = createPlatformFactory()->createAtomicFile();
    FakeMessageBox messageBox;
    size_t hotkeys = 0;
    for (auto _ : state) {
        IniStore store(*atomicFile);
        hotkeys
            = LoadedSettings(SettingsFile(settings.directory(), store, messageBox)).hotkeys.entries.size();
    }
    if (hotkeys != 10 + ApplicationCount)
        state.SkipWithError("not every hotkey loaded");
}

// One store and one SettingsFile outlive the loop, so after the first load the store's cache
// serves the reads.
void LoadWarmStore(benchmark::State& state)
{
    const SettingsFileWithApplications settings;
    const std::unique_ptr<AtomicFile> atomicFile = createPlatformFactory()->createAtomicFile();
    IniStore store(*atomicFile);
    FakeMessageBox messageBox;
    const SettingsFile file(settings.directory(), store, messageBox);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadedSettings(file).hotkeys.entries.size());
}

// Each iteration saves the same loaded application list. A failed save, or any message shown over
// the whole run, marks the benchmark as errored.
void SaveApplications(benchmark::State& state)
{
    const SettingsFileWithApplications settings;
    const std::unique_ptr<AtomicFile> atomicFile = createPlatformFactory()->createAtomicFile();
    IniStore store(*atomicFile);
    FakeMessageBox messageBox;
    SettingsFile file(settings.directory(), store, messageBox);
    LoadedSettings loaded(file);
    SettingsSaver saver(file, loaded.pages.all, loaded.autostart, messageBox);
    for (auto _ : state) {
        if (!saver.SaveAppSettings())
            state.SkipWithError("save failed");
    }
    if (!messageBox.shown().empty())
        state.SkipWithError("the save showed a message");
}

} // namespace

BENCHMARK(LoadColdStore)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadWarmStore)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveApplications)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
