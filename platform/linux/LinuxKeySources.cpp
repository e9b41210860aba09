#include "platform/linux/LinuxKeySources.h"

#include "platform/BoundOrFallbackKeySource.h"
#include "platform/KeySourceChoice.h"
#include "platform/linux/EvdevKeySource.h"
#include "platform/linux/PortalShortcutSource.h"
#include "platform/linux/X11RecordKeySource.h"

#include <cstdlib>

namespace {

std::unique_ptr<KeyStateSource> xRecord()
{
    auto source = std::make_unique<X11RecordKeySource>();
    if (!source->isWatching())
        return nullptr;
    return source;
}

} // namespace

ChosenKeySource createLinuxKeySource()
{
    KeySourceCandidates candidates;
    candidates.inputDevices = []() -> std::unique_ptr<KeyStateSource> {
        auto source = std::make_unique<EvdevKeySource>();
        if (source->readableKeyboards() == 0)
            return nullptr;
        return source;
    };
    // Whether the desktop offers the portal and binds anything shows only
    // once the hotkeys are registered and the portal has answered, which
    // the start does not wait for: a desktop that binds none, has no portal
    // or does not answer hands the keys to X Record.
    candidates.portal = []() -> std::unique_ptr<KeyStateSource> {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return nullptr;
        return std::make_unique<BoundOrFallbackKeySource>(std::make_unique<PortalShortcutSource>(), xRecord);
    };
    candidates.xRecord = xRecord;
    return chooseKeySource(
        isWaylandSession(std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY")), candidates);
}
