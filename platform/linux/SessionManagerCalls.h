#pragma once

#include "platform/PowerService.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// One call to a desktop's session manager on the session bus.
struct SessionManagerCall
{
    QString service;
    QString path;
    QString interface;
    QString method;
    QVariantList arguments;
};

// The call that asks the first session manager among the names on the bus
// to log off, shut down or reboot, in the mode that lets programs save
// their work and asks the user nothing more. Nothing for suspend (the
// login manager's) or when no known session manager is on the bus. Plasma's
// own service comes before its older one, which Plasma keeps beside it;
// MATE answers on GNOME's name with GNOME's methods.
std::optional<SessionManagerCall> SessionManagerCallFor(PowerRequest what, const QStringList& namesOnBus);
