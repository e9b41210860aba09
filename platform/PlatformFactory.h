#pragma once

#include "platform/CDDriveLayer.h"
#include "platform/KeyStateSource.h"

#include <memory>

class AtomicFile;
class Autostart;
class Clock;
class ConfigDirectory;
class DesktopNotifier;
class FileWalker;
class InstanceChannel;
class KeyGrabProbe;
class MessageBox;
class PowerService;
class ProcessLauncher;
class SingleInstance;
class SoundServer;
class WindowHints;

// The claim of the only running copy and the channel through which later
// starts reach it, made together because the channel lives beside the claim.
struct InstanceLayer
{
    std::unique_ptr<SingleInstance> claim;
    std::unique_ptr<InstanceChannel> laterStarts;
};

// Builds the real backend of each system service. The build compiles the
// one implementation of the platform it targets (platform/linux/ or
// platform/windows/), so the program names no backend class.
class PlatformFactory
{
public:
    virtual ~PlatformFactory() = default;

    // The per-user folder of the settings file.
    virtual std::unique_ptr<ConfigDirectory> createConfigDirectory() = 0;
    virtual InstanceLayer createInstanceLayer(const ConfigDirectory& settingsFolder) = 0;
    virtual std::unique_ptr<WindowHints> createWindowHints() = 0;
    virtual std::unique_ptr<SoundServer> createSoundServer() = 0;
    virtual std::unique_ptr<Clock> createClock() = 0;
    virtual std::unique_ptr<AtomicFile> createAtomicFile() = 0;
    // Start at login for the running program.
    virtual std::unique_ptr<Autostart> createAutostart(AtomicFile& files, MessageBox& messageBox) = 0;
    // The system's drives. For end-to-end tests only, the environment
    // setting TALLOWICK_TEST_CD_DRIVE may name a directory that stands for
    // the system (see TestCDDriveMarker); it is ignored unless that
    // directory holds the marker file.
    virtual CDDriveLayer createCDDriveLayer() = 0;
    // The desktop's key-state source, chosen at start for the kind of
    // session. There is always a source; with kind None it reads every key
    // as up.
    virtual ChosenKeySource createKeyStateSource() = 0;
    virtual std::unique_ptr<ProcessLauncher> createProcessLauncher() = 0;
    virtual std::unique_ptr<PowerService> createPowerService() = 0;
    virtual std::unique_ptr<FileWalker> createFileWalker() = 0;
    virtual std::unique_ptr<DesktopNotifier> createDesktopNotifier() = 0;
    virtual std::unique_ptr<KeyGrabProbe> createKeyGrabProbe() = 0;
};

// The factory of the platform this build targets.
std::unique_ptr<PlatformFactory> createPlatformFactory();
