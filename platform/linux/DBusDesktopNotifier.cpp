/*
 * Posts a desktop notification with a one-way send; with no session bus connected it does nothing.
 */
#include "platform/linux/DBusDesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

void DBusDesktopNotifier::notify(const std::string& summary, const std::string& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("Notify"));
    call.setAutoStartService(false);
    const int defaultTimeout = -1;
    // Notify's arguments in order: application name, replaces-id 0 for a new notice, icon name,
    // summary, body, no actions, no hints, and -1 for the server's default timeout.
    call << QStringLiteral("Tallowick") << 0u << QStringLiteral("tallowick")
         << QString::fromStdString(summary) << QString::fromStdString(body) << QStringList() << QVariantMap()
         << defaultTimeout;
    bus.send(call);
}
