#include "platform/linux/BusConnector.h"

#include "platform/linux/BusProbe.h"

#include <QDBusError>
#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcBus, "tallowick.platform.bus", QtWarningMsg)

namespace {

QString addressOf(BusConnector::Bus bus)
{
    if (bus == BusConnector::Bus::System)
        return qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS", QStringLiteral("unix:path=/run/dbus/system_bus_socket"));
    return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
}

const char* busName(BusConnector::Bus bus)
{
    return bus == BusConnector::Bus::System ? "system" : "session";
}

// Runs on the attempt's thread.
std::optional<QDBusConnection> connectTo(BusConnector::Bus bus, const QString& connectionName)
{
    const QString address = addressOf(bus);
    if (address.isEmpty()) {
        qCWarning(lcBus) << "no" << busName(bus) << "bus: no address";
        return std::nullopt;
    }
    // Addresses of other transports cannot be checked beforehand; Qt's own
    // timeout bounds them.
    if (const auto socket = BusSocketOf(address.toStdString());
        socket && !BusAnswers(*socket, std::chrono::milliseconds(BusConnector::AnswerBoundMs))) {
        qCWarning(lcBus) << "no" << busName(bus) << "bus: the bus at" << address << "does not answer";
        return std::nullopt;
    }
    QDBusConnection connection = QDBusConnection::connectToBus(address, connectionName);
    if (!connection.isConnected()) {
        qCWarning(lcBus) << "no" << busName(bus) << "bus:" << connection.lastError().message();
        QDBusConnection::disconnectFromBus(connectionName);
        return std::nullopt;
    }
    qCDebug(lcBus) << "connected to the" << busName(bus) << "bus";
    return connection;
}

} // namespace

BusConnector::BusConnector(Bus bus)
    : m_bus(bus)
{
}

BusConnector::~BusConnector()
{
    // An attempt ends within the answer bound.
    if (m_attempt) {
        m_attempt->wait();
        delete m_attempt;
    }
}

void BusConnector::withBus(Use use)
{
    if (m_connection && m_connection->isConnected()) {
        use(m_connection);
        return;
    }
    m_waiting.push_back(std::move(use));
    if (m_attempt)
        return;
    m_connection.reset();
    // Each attempt has a name of its own, so a dropped connection never
    // has to be taken down first.
    const QString name = QStringLiteral("tallowick-%1-%2").arg(QLatin1String(busName(m_bus))).arg(++m_attempts);
    m_attempt = QThread::create([this, name] { m_attemptResult = connectTo(m_bus, name); });
    connect(m_attempt, &QThread::finished, this, &BusConnector::attemptEnded);
    m_attempt->start();
}

void BusConnector::attemptEnded()
{
    m_attempt->deleteLater();
    m_attempt = nullptr;
    m_connection = std::move(m_attemptResult);
    m_attemptResult.reset();
    // A use may ask again (and start a new attempt) while this one is being
    // answered; it waits for that new attempt.
    std::vector<Use> waiting;
    waiting.swap(m_waiting);
    for (Use& use : waiting)
        use(m_connection);
}
