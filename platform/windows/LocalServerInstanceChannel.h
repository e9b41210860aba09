#pragma once

#include "platform/InstanceChannel.h"

#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

// The channel as a local server (a named pipe on Windows) of the running
// copy, open to the same user only. A request is the line "show", answered
// with "ok". The name holds the session and the user, as pipe names are
// shared by the whole machine.
class LocalServerInstanceChannel final : public QObject, public InstanceChannel
{
    Q_OBJECT

public:
    explicit LocalServerInstanceChannel(
        QString serverName, std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~LocalServerInstanceChannel() override;
    LocalServerInstanceChannel(const LocalServerInstanceChannel&) = delete;
    LocalServerInstanceChannel& operator=(const LocalServerInstanceChannel&) = delete;

    void listen(std::function<void()> onShow) override;
    bool askToShow() override;

private:
    void accept();
    void serve(QLocalSocket* connection);

    QString m_name;
    std::chrono::milliseconds m_patience;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_onShow;
};
