/*
 * A running copy binds a non-blocking listening socket and lets Qt's event loop report readiness.
 * accept takes each waiting connection from a same-user peer and gives it its own notifier, whose
 * handler serve waits for the whole request line, answers it, lets the connection go and then runs
 * the show callback. A second copy's askToShow retries connecting every 50 ms until the patience
 * runs out, then sends the request and waits up to that patience again for the answer.
 */
#include "platform/linux/SocketInstanceChannel.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcChannel, "tallowick.platform.channel", QtWarningMsg)

namespace {

constexpr char request[] = "show\n";
constexpr char answer[] = "ok\n";

bool addressFor(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, so a path of exactly its size is refused.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Whether the process at the other end of a connected socket is this user's.
bool peerIsOwnUser(int fd)
{
    ucred peer {};
    socklen_t length = sizeof(peer);
    // SO_PEERCRED gives the credentials the peer had when it connected; the real uid is compared,
    // as isOwnSocket does.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

bool isOwnSocket(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
}

// Whether a process listens at the address: a connection is taken (or
// waits in a full backlog) rather than refused.
bool someoneListens(const sockaddr_un& address)
{
    const FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // A non-blocking connect to a listener with a full backlog fails with EAGAIN instead of
    // waiting, so that also counts as listening; any other failure, such as a refusal, means
    // nobody is there.
    return fd.valid()
        && (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
            || errno == EAGAIN);
}

bool waitFor(int fd, short events, std::chrono::milliseconds timeout)
{
    pollfd entry { fd, events, 0 };
    int result;
    do
        result = ::poll(&entry, 1, int(timeout.count()));
    while (result < 0 && errno == EINTR);
    return result > 0 && (entry.revents & events) != 0;
}

} // namespace

SocketInstanceChannel::SocketInstanceChannel(std::string socketPath, std::chrono::milliseconds patience)
    : m_path(std::move(socketPath))
    , m_patience(patience)
{
}

SocketInstanceChannel::~SocketInstanceChannel()
{
    // Only a copy that bound the path removes it, so a copy that found another one listening
    // leaves that socket in place.
    if (m_bound)
        ::unlink(m_path.c_str());
}

std::string SocketInstanceChannel::pathBeside(const std::string& lockPath)
{
    const std::string suffix = ".lock";
    std::string base = lockPath;
    // Only a trailing .lock is cut: "x" also gives "x.socket", and "x.lock.bak" gives
    // "x.lock.bak.socket".
    if (base.size() >= suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0)
        base.resize(base.size() - suffix.size());
    return base + ".socket";
}

void SocketInstanceChannel::listen(std::function<void()> onShow)
{
    m_onShow = std::move(onShow);
    sockaddr_un address;
    if (!addressFor(m_path, address)) {
        qCWarning(lcChannel) << "socket path too long:" << m_path.c_str();
        return;
    }
    // A socket of our own that nobody listens at is a killed copy's. One
    // that answers is a running copy's (there may be one when the lock
    // could not be taken) and stays.
    if (isOwnSocket(m_path)) {
        if (someoneListens(address)) {
            qCWarning(lcChannel) << "another copy listens at" << m_path.c_str()
                                 << "- running without a channel";
            return;
        }
        ::unlink(m_path.c_str());
    }
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid())
        return;
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        qCWarning(lcChannel) << "cannot listen at" << m_path.c_str() << std::strerror(errno);
        return;
    }
    // Set before listen, so the file is still removed on destruction if listen fails below.
    m_bound = true;
    ::chmod(m_path.c_str(), 0600);
    if (::listen(fd.get(), 4) != 0)
        return;
    m_listener = std::move(fd);
    auto* notifier = new QSocketNotifier(qintptr(m_listener.get()), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SocketInstanceChannel::accept);
}

void SocketInstanceChannel::accept()
{
    for (;;) {
        FileDescriptor connection(
            ::accept4(m_listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        // The listener is non-blocking, so the loop ends once the queue is drained, as well as on
        // any error.
        if (!connection.valid())
            return;
        if (!peerIsOwnUser(connection.get()))
            continue;
        // The connection lives with its notifier's handler until served.
        auto served = std::make_shared<FileDescriptor>(std::move(connection));
        auto* notifier = new QSocketNotifier(qintptr(served->get()), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
            [this, served, notifier] { serve(*served, notifier); });
    }
}

void SocketInstanceChannel::serve(FileDescriptor& connection, QSocketNotifier* notifier)
{
    char buffer[sizeof(request)] {};
    // MSG_PEEK leaves the bytes queued, so a partial line is peeked at again when more data makes
    // the notifier fire.
    const ssize_t got = ::recv(connection.get(), buffer, sizeof(request) - 1, MSG_PEEK);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // Wait for the whole line unless the caller is gone.
    if (got > 0 && size_t(got) < sizeof(request) - 1)
        return;
    // A closed peer (got 0), a read error or a different line ends the connection with no answer
    // and no callback.
    const bool asked = got > 0 && std::memcmp(buffer, request, sizeof(request) - 1) == 0;
    if (asked)
        (void)!::send(connection.get(), answer, sizeof(answer) - 1, MSG_NOSIGNAL);
    // This runs inside the notifier's own signal, so it is disabled and deleted later rather than
    // deleted at once.
    notifier->setEnabled(false);
    notifier->deleteLater();
    connection.reset();
    // The callback runs last, after the connection has been let go, so a slow callback holds up no
    // client.
    if (asked && m_onShow)
        m_onShow();
}

bool SocketInstanceChannel::askToShow()
{
    sockaddr_un address;
    if (!addressFor(m_path, address))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + m_patience;
    for (;;) {
        const FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!fd.valid())
            return false;
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            bool answered = false;
            // The listening side's owner is checked too, so a socket bound there by another user
            // never receives the request.
            if (peerIsOwnUser(fd.get())
                && ::send(fd.get(), request, sizeof(request) - 1, MSG_NOSIGNAL)
                    == ssize_t(sizeof(request) - 1)
                && waitFor(fd.get(), POLLIN, m_patience)) {
                char reply[sizeof(answer)] {};
                answered
                    = ::recv(fd.get(), reply, sizeof(answer) - 1, MSG_WAITALL) == ssize_t(sizeof(answer) - 1)
                    && std::memcmp(reply, answer, sizeof(answer) - 1) == 0;
            }
            // Once connected there is no retry: a missing or wrong answer is final.
            return answered;
        }
        // The running copy may not listen yet: it is still starting.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
