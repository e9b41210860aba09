#pragma once

#include "platform/DesktopNotifier.h"

// org.freedesktop.Notifications' Notify on the session bus, sent without
// waiting for the reply and without starting a service that is not running.
class DBusDesktopNotifier final : public DesktopNotifier
{
public:
    void notify(const std::string& summary, const std::string& body) override;
};
