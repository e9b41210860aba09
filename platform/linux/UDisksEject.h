#pragma once

#include <QDBusConnection>

#include <optional>
#include <string>

// Ejects a disc the way a desktop's file manager does, through udisks2 on
// the system bus: the disc's filesystem is unmounted first (the kernel
// refuses to eject a mounted disc), then the drive ejects. Both calls let a
// polkit agent ask for a password. The calls wait, so this runs on the
// tray's own thread, never on the window's.
class UDisksEject
{
public:
    UDisksEject();
    ~UDisksEject();
    UDisksEject(const UDisksEject&) = delete;
    UDisksEject& operator=(const UDisksEject&) = delete;

    // True when the disc was ejected, false when udisks2 refused (the
    // refusal is logged); nothing when udisks2 cannot be reached or does
    // not know the device, so that the caller ejects it itself.
    std::optional<bool> eject(const std::string& device);

private:
    // The system bus, connected anew when it was lost; nothing when it is
    // absent or does not answer within the bound.
    std::optional<QDBusConnection> systemBus();

    int m_attempts = 0;
    std::optional<QDBusConnection> m_bus;
};
