#include "platform/windows/LocalServerInstanceChannel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcChannel, "tallowick.platform.channel", QtWarningMsg)

namespace {

constexpr char request[] = "show\n";
constexpr char answer[] = "ok\n";
constexpr qint64 requestLength = sizeof(request) - 1;
constexpr qint64 answerLength = sizeof(answer) - 1;

} // namespace

LocalServerInstanceChannel::LocalServerInstanceChannel(QString serverName, std::chrono::milliseconds patience)
    : m_name(std::move(serverName))
    , m_patience(patience)
{
}

LocalServerInstanceChannel::~LocalServerInstanceChannel() = default;

void LocalServerInstanceChannel::listen(std::function<void()> onShow)
{
    m_onShow = std::move(onShow);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        qCWarning(lcChannel) << "cannot listen at" << m_name << m_server->errorString()
                             << "- running without a channel";
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &LocalServerInstanceChannel::accept);
}

void LocalServerInstanceChannel::accept()
{
    while (QLocalSocket* connection = m_server->nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection] { serve(connection); });
        serve(connection);
    }
}

void LocalServerInstanceChannel::serve(QLocalSocket* connection)
{
    // Wait for the whole line.
    if (connection->bytesAvailable() < requestLength)
        return;
    const bool asked = connection->read(requestLength) == QByteArray(request, requestLength);
    if (asked) {
        connection->write(answer, answerLength);
        connection->flush();
    }
    connection->disconnectFromServer();
    if (asked && m_onShow)
        m_onShow();
}

bool LocalServerInstanceChannel::askToShow()
{
    const QDeadlineTimer deadline(m_patience);
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            socket.write(request, requestLength);
            if (!socket.waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 0))))
                return false;
            while (socket.bytesAvailable() < answerLength)
                if (!socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
                    return false;
            return socket.read(answerLength) == QByteArray(answer, answerLength);
        }
        // The running copy may not listen yet: it is still starting.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}
