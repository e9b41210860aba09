/*
 * Finds the local socket named in a D-Bus address and checks, within a deadline, that a daemon
 * answers there. BusSocketOf takes the first unix entry with a path or abstract key and undoes its
 * escapes. BusAnswers connects without blocking, sends the handshake's opening line and waits for
 * one answer line. Connecting and reading share one deadline, so the whole probe stays within the
 * bound however the time splits between them.
 */
#include "platform/linux/BusProbe.h"

#include "platform/linux/FileDescriptor.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Undoes the address syntax's %XX escapes; nothing for a broken escape.
std::optional<std::string> unescaped(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        // An escape needs two characters after the percent sign; e.g. "a%2" ends early and gives
        // nothing.
        if (i + 2 >= value.size())
            return std::nullopt;
        unsigned int byte = 0;
        if (std::sscanf(std::string(value.substr(i + 1, 2)).c_str(), "%2x", &byte) != 1)
            return std::nullopt;
        out += char(byte);
        i += 2;
    }
    return out;
}

std::optional<BusSocket> unixSocketOf(std::string_view entry)
{
    constexpr std::string_view Transport = "unix:";
    if (entry.substr(0, Transport.size()) != Transport)
        return std::nullopt;
    entry.remove_prefix(Transport.size());
    // Pairs are comma separated; pairs without '=' or with other keys are skipped, and the first
    // path or abstract key decides.
    while (!entry.empty()) {
        const std::size_t comma = entry.find(',');
        const std::string_view pair = entry.substr(0, comma);
        entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = pair.substr(0, equals);
        if (key != "path" && key != "abstract")
            continue;
        const auto name = unescaped(pair.substr(equals + 1));
        // An empty or broken name makes the whole entry unusable rather than falling through to a
        // later pair.
        if (!name || name->empty())
            return std::nullopt;
        return BusSocket { *name, key == "abstract" };
    }
    return std::nullopt;
}

bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time left is recomputed on each pass, so a poll interrupted by a signal retries only
        // for what remains of the deadline.
        if (left.count() <= 0)
            return false;
        pollfd watched { fd, events, 0 };
        const int ready = ::poll(&watched, 1, int(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

std::optional<BusSocket> BusSocketOf(const std::string& address)
{
    std::string_view rest = address;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        // An entry of another transport is passed over for the next one; finding none means there
        // is no local socket to check.
        if (auto socket = unixSocketOf(rest.substr(0, semicolon)))
            return socket;
        rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
    }
    return std::nullopt;
}

bool BusAnswers(const BusSocket& socket, std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    sockaddr_un where {};
    where.sun_family = AF_UNIX;
    // An abstract name starts with a nul byte in sun_path, so its text begins one byte in.
    const std::size_t offset = socket.abstract ? 1 : 0;
    if (socket.name.size() + offset >= sizeof(where.sun_path))
        return false;
    std::memcpy(where.sun_path + offset, socket.name.data(), socket.name.size());
    // The length covers the name exactly; a path name also counts its terminating nul, which the
    // zeroed address supplies.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + socket.name.size()
        + (socket.abstract ? 0 : 1));

    const FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0)
        return false;
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&where), length) != 0) {
        // A nonblocking connect may still be in progress; it is then waited on for writability
        // until the deadline.
        if (errno != EINPROGRESS && errno != EAGAIN)
            return false;
        if (!waitFor(fd.get(), POLLOUT, deadline))
            return false;
    }

    // The handshake's first line: a nul byte, then an EXTERNAL
    // authentication with our user id written in hex digits of its
    // decimal text. Any answer line shows a daemon at work.
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(::getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(digit));
        hello += hex;
    }
    hello += "\r\n";
    // MSG_NOSIGNAL keeps a closed socket from raising SIGPIPE; a short send counts as no answer.
    if (::send(fd.get(), hello.data(), hello.size(), MSG_NOSIGNAL) != ssize_t(hello.size()))
        return false;
    std::string answer;
    while (answer.find("\r\n") == std::string::npos) {
        if (!waitFor(fd.get(), POLLIN, deadline))
            return false;
        char buffer[256];
        const ssize_t got = ::recv(fd.get(), buffer, sizeof buffer, 0);
        // Zero bytes means the daemon closed the connection before a full line arrived.
        if (got == 0)
            return false;
        if (got < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return false;
        }
        answer.append(buffer, size_t(got));
    }
    return true;
}
