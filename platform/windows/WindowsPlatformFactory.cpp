/*
 * Builds the Windows set of platform services. Every create method but createConfigDirectory only
 * constructs its object. createConfigDirectory also finds the settings folder and may copy an
 * older installation's settings file into it. The single instance lock and the message channel
 * share one name, and the key source reports whether its keyboard hook is running.
 */
#include "platform/PlatformFactory.h"

#include "platform/windows/LocalServerInstanceChannel.h"
#include "platform/windows/LowLevelKeyboardSource.h"
#include "platform/windows/MutexSingleInstance.h"
#include "platform/windows/NoSystemActions.h"
#include "platform/windows/RegisterHotKeyProbe.h"
#include "platform/windows/RunKeyAutostart.h"
#include "platform/windows/SettingsTakeover.h"
#include "platform/windows/ShellExecuteLauncher.h"
#include "platform/windows/TrayBalloonNotifier.h"
#include "platform/windows/WindowsAtomicFile.h"
#include "platform/windows/WindowsClock.h"
#include "platform/windows/WindowsConfigDirectory.h"
#include "platform/windows/WindowsWindowHints.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWindowsPlatform, "tallowick.platform", QtWarningMsg)

namespace {

// The settings file's name, as the settings keep it in any folder.
constexpr char SettingsFileName[] = "Tallowick.ini";

// The Win32 calls, the registry and the user's application data.
class WindowsPlatformFactory final : public PlatformFactory
{
public:
    // %APPDATA%\Tallowick; on a first start there, an older installation's
    // settings file in the Windows directory is taken over.
    std::unique_ptr<ConfigDirectory> createConfigDirectory() override
    {
        // The folder is resolved first because WindowsDirectory creates it, and the takeover
        // writes its file into it.
        auto directory = std::make_unique<WindowsConfigDirectory>();
        const std::string windows = SystemWindowsDirectory();
        const std::string settings = directory->WindowsDirectory();
        // The takeover uses its own file object, apart from the one createAtomicFile hands out.
        WindowsAtomicFile files;
        // No takeover is tried when either directory is unknown: an empty Windows directory or the
        // "unknown" settings folder.
        if (!windows.empty() && settings != "unknown"
            && TakeOverOldSettings(
                files, windows + "\\" + SettingsFileName, settings + "\\" + SettingsFileName))
            qCInfo(lcWindowsPlatform) << "took over the settings file of" << windows.c_str();
        return directory;
    }

    // A mutex of the session and a pipe, both named for the session's user.
    InstanceLayer createInstanceLayer(const ConfigDirectory&) override
    {
        // One name serves both the mutex and the channel, so a second start finds the first by the
        // same session user's name.
        const QString name = MutexSingleInstance::nameForSessionUser();
        return { std::make_unique<MutexSingleInstance>(name.toStdWString()),
            std::make_unique<LocalServerInstanceChannel>(name) };
    }

    std::unique_ptr<WindowHints> createWindowHints() override
    {
        return std::make_unique<WindowsWindowHints>();
    }

    std::unique_ptr<SoundServer> createSoundServer() override { return std::make_unique<NoSoundOutput>(); }

    std::unique_ptr<Clock> createClock() override { return std::make_unique<WindowsClock>(); }

    std::unique_ptr<AtomicFile> createAtomicFile() override { return std::make_unique<WindowsAtomicFile>(); }

    // The Run value for the running program.
    std::unique_ptr<Autostart> createAutostart(AtomicFile&, MessageBox&) override
    {
        // The given AtomicFile and MessageBox go unused; the Run value names the path of the
        // running program.
        return std::make_unique<RunKeyAutostart>(RunningProgramPath());
    }

    CDDriveLayer createCDDriveLayer() override { return createNoCDDriveLayer(); }

    ChosenKeySource createKeyStateSource() override
    {
        auto source = std::make_unique<LowLevelKeyboardSource>();
        // When the hook is not watching, the source is still returned, with the kind None.
        const KeySourceKind kind = source->isWatching() ? KeySourceKind::KeyboardHook : KeySourceKind::None;
        return ChosenKeySource { std::move(source), kind };
    }

    std::unique_ptr<ProcessLauncher> createProcessLauncher() override
    {
        return std::make_unique<ShellExecuteLauncher>();
    }

    std::unique_ptr<PowerService> createPowerService() override { return std::make_unique<NoPowerService>(); }

    std::unique_ptr<FileWalker> createFileWalker() override { return std::make_unique<NoFileWalker>(); }

    std::unique_ptr<DesktopNotifier> createDesktopNotifier() override
    {
        return std::make_unique<TrayBalloonNotifier>();
    }

    std::unique_ptr<KeyGrabProbe> createKeyGrabProbe() override
    {
        return std::make_unique<RegisterHotKeyProbe>();
    }
};

} // namespace

std::unique_ptr<PlatformFactory> createPlatformFactory()
{
    return std::make_unique<WindowsPlatformFactory>();
}
