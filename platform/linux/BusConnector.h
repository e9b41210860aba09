#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QThread;

// One D-Bus bus, reached without the asking thread ever waiting for it.
// The connection is made on a thread of its own at the first use, after the
// daemon has shown within a bound that it answers; a bus that is missing,
// refuses or stays silent counts as absent, and the next use tries again.
// Qt's D-Bus machinery runs every connection on one shared thread, so a
// connection to a hung daemon would hold up all the others too: the bound
// check comes before Qt is asked to connect.
class BusConnector final : public QObject
{
public:
    enum class Bus { System, Session };
    using Use = std::function<void(std::optional<QDBusConnection> bus)>;

    explicit BusConnector(Bus bus);
    ~BusConnector() override;
    BusConnector(const BusConnector&) = delete;
    BusConnector& operator=(const BusConnector&) = delete;

    // Runs use with the connection, or with nothing when the bus is absent,
    // on this object's thread: at once when the bus is connected already,
    // otherwise once the attempt ends.
    void withBus(Use use);

    static constexpr int AnswerBoundMs = 2000;

private:
    void attemptEnded();

    Bus m_bus;
    int m_attempts = 0;
    std::optional<QDBusConnection> m_connection;
    QThread* m_attempt = nullptr;
    std::optional<QDBusConnection> m_attemptResult;
    std::vector<Use> m_waiting;
};
