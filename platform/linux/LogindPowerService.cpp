/*
 * Sends power requests to the login manager on the system bus and reports each request's outcome
 * to one shared handler. request waits for the bus connector, then sends a single Manager call,
 * or, for a log off, chains three calls: the session path for the program's process id, that
 * session's Id property, then TerminateSession. send is the common step of every call: it logs the
 * call, sends it asynchronously with a long timeout, turns an error reply into the outcome and
 * hands any other reply to the next step, or reports Started when there is no next step.
 */
#include "platform/linux/LogindPowerService.h"

#include "platform/linux/BusConnector.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/PowerErrors.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcPowerService, "tallowick.power", QtWarningMsg)

namespace {

const QString Service = QStringLiteral("org.freedesktop.login1");
const QString ManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString SessionInterface = QStringLiteral("org.freedesktop.login1.Session");

// A password prompt of the policy agent may hold the answer back for long;
// the call is not abandoned meanwhile.
constexpr int ReplyTimeoutMs = 5 * 60 * 1000;

using Outcome = std::shared_ptr<PowerOutcomeHandler>;

// Every call here goes to the one Manager object; the arguments replace any already set.
QDBusMessage managerCall(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ManagerPath, ManagerInterface, method);
    call.setArguments(arguments);
    return call;
}

// An empty handler means nobody is listening; the outcome is then dropped instead of calling an
// empty function.
void tell(const Outcome& outcome, PowerOutcome result)
{
    if (*outcome)
        (*outcome)(result);
}

// Sends the call; an error answer is logged and ends the request, any
// other answer goes on to next (or ends the request as started).
void send(const QDBusConnection& bus, const QDBusMessage& call, const Outcome& outcome,
    std::function<void(const QDBusMessage&)> next = {})
{
    qCDebug(lcPowerService) << "asked for" << call.member() << call.arguments();
    SendDBusCall(bus, call, ReplyTimeoutMs,
        [method = call.member(), outcome, next = std::move(next)](const QDBusMessage& answer) {
            // The error name selects the outcome through PowerOutcomeOfError, so distinct login
            // manager errors can be reported distinctly.
            if (answer.type() == QDBusMessage::ErrorMessage) {
                qCWarning(lcPowerService).noquote()
                    << method << "failed:" << answer.errorName() << answer.errorMessage();
                tell(outcome, PowerOutcomeOfError(answer.errorName().toStdString()));
                return;
            }
            qCDebug(lcPowerService) << method << "answered";
            if (next)
                next(answer);
            else
                tell(outcome, PowerOutcome::Started);
        });
}

void terminateOwnSession(const QDBusConnection& bus, const Outcome& outcome)
{
    // The session's object path, then its id, then the end of that session.
    const auto pid = static_cast<uint>(QCoreApplication::applicationPid());
    // The process id goes as an unsigned value, the type GetSessionByPID takes.
    send(bus, managerCall(QStringLiteral("GetSessionByPID"), { pid }), outcome,
        [bus, outcome](const QDBusMessage& reply) {
            // A missing or differently typed first argument yields an empty path, which is caught
            // here rather than sending the next call to an empty object path.
            const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
            if (path.isEmpty()) {
                qCWarning(lcPowerService) << "GetSessionByPID gave no session path";
                tell(outcome, PowerOutcome::Failed);
                return;
            }
            QDBusMessage getId = QDBusMessage::createMethodCall(
                Service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            getId.setArguments({ SessionInterface, QStringLiteral("Id") });
            send(bus, getId, outcome, [bus, outcome](const QDBusMessage& idReply) {
                // Properties.Get answers with a variant, unwrapped here; any other reply shape
                // gives an empty id.
                const QString id = idReply.arguments().value(0).value<QDBusVariant>().variant().toString();
                if (id.isEmpty()) {
                    qCWarning(lcPowerService) << "the session has no id";
                    tell(outcome, PowerOutcome::Failed);
                    return;
                }
                // No next step: a successful TerminateSession reports Started through send.
                send(bus, managerCall(QStringLiteral("TerminateSession"), { id }), outcome);
            });
        });
}

} // namespace

void LogindPowerService::request(PowerRequest what, PowerOutcomeHandler onOutcome)
{
    // Shared so the handler outlives this call and every nested callback can reach it, whichever
    // of them ends the request.
    auto outcome = std::make_shared<PowerOutcomeHandler>(std::move(onOutcome));
    // The connector may answer later; an empty optional means the system bus could not be reached.
    m_systemBus.withBus([what, outcome](std::optional<QDBusConnection> bus) {
        if (!bus) {
            qCWarning(lcPowerService) << "no system bus";
            tell(outcome, PowerOutcome::NoService);
            return;
        }
        switch (what) {
        case PowerRequest::PowerOff:
            // The true argument is the interactive flag.
            send(*bus, managerCall(QStringLiteral("PowerOff"), { true }), outcome);
            break;
        case PowerRequest::Reboot:
            send(*bus, managerCall(QStringLiteral("Reboot"), { true }), outcome);
            break;
        case PowerRequest::Suspend:
            send(*bus, managerCall(QStringLiteral("Suspend"), { true }), outcome);
            break;
        case PowerRequest::LogOff:
            terminateOwnSession(*bus, outcome);
            break;
        }
    });
}
