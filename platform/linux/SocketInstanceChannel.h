#pragma once

#include "platform/InstanceChannel.h"
#include "platform/linux/FileDescriptor.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <string>

class QSocketNotifier;

// The channel as a Unix stream socket owned by the running copy, beside
// its lock file, open to the same user only. A request is the line "show",
// answered with "ok". A socket left behind by a killed copy is replaced by
// the next copy; a socket at which a copy still listens, or a file of
// another kind or owner at that place, is left alone, and the copy then
// runs without a channel.
class SocketInstanceChannel final : public QObject, public InstanceChannel
{
    Q_OBJECT

public:
    explicit SocketInstanceChannel(
        std::string socketPath, std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~SocketInstanceChannel() override;
    SocketInstanceChannel(const SocketInstanceChannel&) = delete;
    SocketInstanceChannel& operator=(const SocketInstanceChannel&) = delete;

    void listen(std::function<void()> onShow) override;
    bool askToShow() override;

    // The socket's place beside a lock file: "x.lock" gives "x.socket".
    static std::string pathBeside(const std::string& lockPath);

private:
    void accept();
    void serve(FileDescriptor& connection, QSocketNotifier* notifier);

    std::string m_path;
    std::chrono::milliseconds m_patience;
    FileDescriptor m_listener;
    bool m_bound = false;
    std::function<void()> m_onShow;
};
