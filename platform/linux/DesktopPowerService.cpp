#include "platform/linux/DesktopPowerService.h"

#include "platform/linux/DBusCall.h"
#include "platform/linux/PowerErrors.h"
#include "platform/linux/SessionManagerCalls.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSessionManager, "tallowick.power.session", QtWarningMsg)

namespace {

// The bus daemon answers at once; a session manager may first wait for
// programs that save or object, so its answer may take long.
constexpr int ListNamesTimeoutMs = 2000;
constexpr int ManagerTimeoutMs = 5 * 60 * 1000;

} // namespace

DesktopPowerService::DesktopPowerService() = default;

void DesktopPowerService::request(PowerRequest what, PowerOutcomeHandler onOutcome)
{
    if (what == PowerRequest::Suspend) {
        m_logind.request(what, std::move(onOutcome));
        return;
    }
    m_sessionBus.withBus([this, what, onOutcome = std::move(onOutcome)](std::optional<QDBusConnection> bus) mutable {
        if (!bus) {
            m_logind.request(what, std::move(onOutcome));
            return;
        }
        askSessionManager(*bus, what, std::move(onOutcome));
    });
}

void DesktopPowerService::askSessionManager(
    const QDBusConnection& bus, PowerRequest what, PowerOutcomeHandler onOutcome)
{
    // Only a manager that runs is called: calling a name nobody owns could
    // start a service of another desktop.
    const QDBusMessage listNames = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    SendDBusCall(bus, listNames, ListNamesTimeoutMs,
        [this, bus, what, onOutcome = std::move(onOutcome)](const QDBusMessage& names) mutable {
            const auto call = names.type() == QDBusMessage::ReplyMessage
                ? SessionManagerCallFor(what, names.arguments().value(0).toStringList())
                : std::nullopt;
            if (!call) {
                qCDebug(lcSessionManager) << "no session manager; asking the login manager";
                m_logind.request(what, std::move(onOutcome));
                return;
            }
            QDBusMessage message = QDBusMessage::createMethodCall(call->service, call->path, call->interface, call->method);
            message.setArguments(call->arguments);
            qCDebug(lcSessionManager) << "asked" << call->service << "for" << call->method << call->arguments;
            SendDBusCall(bus, message, ManagerTimeoutMs,
                [this, what, service = call->service, method = call->method, onOutcome = std::move(onOutcome)](
                    const QDBusMessage& answer) mutable {
                    if (answer.type() != QDBusMessage::ErrorMessage) {
                        qCDebug(lcSessionManager) << service << method << "answered";
                        if (onOutcome)
                            onOutcome(PowerOutcome::Started);
                        return;
                    }
                    qCWarning(lcSessionManager).noquote() << service << method << "failed:" << answer.errorName()
                                                          << answer.errorMessage();
                    // The manager ended between the look and the call.
                    if (NobodyOwnsTheName(answer.errorName().toStdString())) {
                        m_logind.request(what, std::move(onOutcome));
                        return;
                    }
                    if (onOutcome)
                        onOutcome(PowerOutcomeOfError(answer.errorName().toStdString()));
                });
        });
}
