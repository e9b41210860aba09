#include "platform/DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace {

// org.freedesktop.Notifications' Notify, sent without waiting for the
// reply and without starting a service that is not running.
class DBusDesktopNotifier final : public DesktopNotifier
{
public:
    void notify(const std::string& summary, const std::string& body) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("Notify"));
        call.setAutoStartService(false);
        const int defaultTimeout = -1;
        call << QStringLiteral("Tallowick") << 0u << QStringLiteral("tallowick") << QString::fromStdString(summary)
             << QString::fromStdString(body) << QStringList() << QVariantMap() << defaultTimeout;
        bus.send(call);
    }
};

} // namespace

std::unique_ptr<DesktopNotifier> createDesktopNotifier()
{
    return std::make_unique<DBusDesktopNotifier>();
}
