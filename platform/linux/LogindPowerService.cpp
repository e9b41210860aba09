#include "platform/linux/LogindPowerService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QLoggingCategory>

#include <functional>
#include <optional>

Q_LOGGING_CATEGORY(lcPowerService, "tallowick.power", QtWarningMsg)

namespace {

const QString Service = QStringLiteral("org.freedesktop.login1");
const QString ManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString SessionInterface = QStringLiteral("org.freedesktop.login1.Session");

// A password prompt of the policy agent may hold the answer back for long;
// the call is not abandoned meanwhile.
constexpr int ReplyTimeoutMs = 5 * 60 * 1000;

using ReplyHandler = std::function<void(const QDBusMessage& reply)>;

std::optional<QDBusConnection> systemBus()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        qCWarning(lcPowerService) << "no system bus:" << bus.lastError().message();
        return std::nullopt;
    }
    return bus;
}

QDBusMessage managerCall(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ManagerPath, ManagerInterface, method);
    call.setArguments(arguments);
    return call;
}

// Sends the call without waiting; an error reply is logged with the login
// manager's own text, any other reply goes to onReply.
void send(const QDBusConnection& bus, const QDBusMessage& call, const ReplyHandler& onReply = {})
{
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, ReplyTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [method = call.member(), onReply](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusMessage reply = finished->reply();
            if (reply.type() == QDBusMessage::ErrorMessage) {
                qCWarning(lcPowerService).noquote()
                    << method << "failed:" << reply.errorName() << reply.errorMessage();
                return;
            }
            qCDebug(lcPowerService) << method << "answered";
            if (onReply)
                onReply(reply);
        });
    qCDebug(lcPowerService) << "asked for" << call.member() << call.arguments();
}

void interactiveManagerCall(const QString& method)
{
    if (const auto bus = systemBus())
        send(*bus, managerCall(method, { true }));
}

} // namespace

void LogindPowerService::powerOff()
{
    interactiveManagerCall(QStringLiteral("PowerOff"));
}

void LogindPowerService::reboot()
{
    interactiveManagerCall(QStringLiteral("Reboot"));
}

void LogindPowerService::suspend()
{
    interactiveManagerCall(QStringLiteral("Suspend"));
}

void LogindPowerService::terminateOwnSession()
{
    const auto bus = systemBus();
    if (!bus)
        return;
    // The session's object path, then its id, then the end of that session.
    const auto pid = static_cast<uint>(QCoreApplication::applicationPid());
    send(*bus, managerCall(QStringLiteral("GetSessionByPID"), { pid }),
        [bus = *bus](const QDBusMessage& reply) {
            const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
            if (path.isEmpty()) {
                qCWarning(lcPowerService) << "GetSessionByPID gave no session path";
                return;
            }
            QDBusMessage getId = QDBusMessage::createMethodCall(
                Service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            getId.setArguments({ SessionInterface, QStringLiteral("Id") });
            send(bus, getId, [bus](const QDBusMessage& idReply) {
                const QString id = idReply.arguments().value(0).value<QDBusVariant>().variant().toString();
                if (id.isEmpty()) {
                    qCWarning(lcPowerService) << "the session has no id";
                    return;
                }
                send(bus, managerCall(QStringLiteral("TerminateSession"), { id }));
            });
        });
}

std::unique_ptr<PowerService> createPowerService()
{
    return std::make_unique<LogindPowerService>();
}
