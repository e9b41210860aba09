#include "platform/PlatformFactory.h"

#include "platform/linux/DBusDesktopNotifier.h"
#include "platform/linux/DesktopPowerService.h"
#include "platform/linux/FlockSingleInstance.h"
#include "platform/linux/LinuxAtomicFile.h"
#include "platform/linux/LinuxCDDriveLayer.h"
#include "platform/linux/LinuxFileWalker.h"
#include "platform/linux/LinuxKeySources.h"
#include "platform/linux/PulseMixer.h"
#include "platform/linux/SocketInstanceChannel.h"
#include "platform/linux/SpawnProcessLauncher.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/X11KeyGrabProbe.h"
#include "platform/linux/X11WindowHints.h"
#include "platform/linux/XdgAutostart.h"
#include "platform/linux/XdgConfigDirectory.h"

namespace {

// X11 (also through XWayland), PulseAudio, D-Bus and the XDG folders.
class LinuxPlatformFactory final : public PlatformFactory
{
public:
    std::unique_ptr<ConfigDirectory> createConfigDirectory() override
    {
        return std::make_unique<XdgConfigDirectory>();
    }

    // A flock on a lock file and a socket beside it.
    InstanceLayer createInstanceLayer(const ConfigDirectory& settingsFolder) override
    {
        const std::string lockPath = FlockSingleInstance::defaultLockPath(settingsFolder);
        return { std::make_unique<FlockSingleInstance>(lockPath),
            std::make_unique<SocketInstanceChannel>(SocketInstanceChannel::pathBeside(lockPath)) };
    }

    std::unique_ptr<WindowHints> createWindowHints() override { return std::make_unique<X11WindowHints>(); }

    std::unique_ptr<SoundServer> createSoundServer() override { return std::make_unique<PulseMixer>(); }

    std::unique_ptr<Clock> createClock() override { return std::make_unique<SystemClock>(); }

    std::unique_ptr<AtomicFile> createAtomicFile() override { return std::make_unique<LinuxAtomicFile>(); }

    // An XDG autostart entry for the running program.
    std::unique_ptr<Autostart> createAutostart(AtomicFile& files, MessageBox& messageBox) override
    {
        return std::make_unique<XdgAutostart>(RunningProgramPath(), files, messageBox);
    }

    CDDriveLayer createCDDriveLayer() override { return createLinuxCDDriveLayer(); }

    ChosenKeySource createKeyStateSource() override { return createLinuxKeySource(); }

    std::unique_ptr<ProcessLauncher> createProcessLauncher() override
    {
        return std::make_unique<SpawnProcessLauncher>();
    }

    // The desktop's session manager on the session bus for log off, shut
    // down and reboot, and the login manager on the system bus for suspend
    // and whenever no session manager answers.
    std::unique_ptr<PowerService> createPowerService() override
    {
        return std::make_unique<DesktopPowerService>();
    }

    // The local disks of the mount table, or the stand-in root that end-to-end
    // tests name.
    std::unique_ptr<FileWalker> createFileWalker() override
    {
        std::string testRoot = FixedRootFileWalker::TestRootFromEnvironment();
        if (!testRoot.empty())
            return std::make_unique<FixedRootFileWalker>(std::move(testRoot));
        return std::make_unique<LinuxFileWalker>();
    }

    std::unique_ptr<DesktopNotifier> createDesktopNotifier() override
    {
        return std::make_unique<DBusDesktopNotifier>();
    }

    std::unique_ptr<KeyGrabProbe> createKeyGrabProbe() override
    {
        return std::make_unique<X11KeyGrabProbe>();
    }
};

} // namespace

std::unique_ptr<PlatformFactory> createPlatformFactory()
{
    return std::make_unique<LinuxPlatformFactory>();
}
