#include "platform/linux/BusProbe.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct AddressCase
{
    const char* address;
    std::optional<BusSocket> socket;
};

class BusSocketOfTest : public testing::TestWithParam<AddressCase>
{
};

TEST_P(BusSocketOfTest, FindsTheFirstLocalSocket)
{
    EXPECT_EQ(BusSocketOf(GetParam().address), GetParam().socket) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Table, BusSocketOfTest,
    testing::Values(AddressCase { "unix:path=/run/dbus/system_bus_socket", BusSocket { "/run/dbus/system_bus_socket", false } },
        AddressCase { "unix:abstract=/tmp/dbus-XYZ,guid=0123", BusSocket { "/tmp/dbus-XYZ", true } },
        AddressCase { "unix:guid=0123,path=/tmp/a%20b", BusSocket { "/tmp/a b", false } },
        AddressCase { "tcp:host=localhost,port=1;unix:path=/tmp/second", BusSocket { "/tmp/second", false } },
        AddressCase { "unix:path=/tmp/bad%2", std::nullopt }, AddressCase { "unix:path=", std::nullopt },
        AddressCase { "disabled:", std::nullopt }, AddressCase { "", std::nullopt },
        AddressCase { "tcp:host=localhost,port=1", std::nullopt }));

// A listening socket at a path of its own; the kernel takes connections
// into its queue whether or not anybody accepts them.
class ListeningSocket
{
public:
    ListeningSocket()
        : m_path(m_dir.filePath(QStringLiteral("bus")).toStdString())
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un where {};
        where.sun_family = AF_UNIX;
        std::strncpy(where.sun_path, m_path.c_str(), sizeof(where.sun_path) - 1);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
        EXPECT_EQ(::listen(m_fd, 4), 0);
    }
    ~ListeningSocket() { ::close(m_fd); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    BusSocket socket() const { return { m_path, false }; }
    int fd() const { return m_fd; }

private:
    QTemporaryDir m_dir;
    std::string m_path;
    int m_fd = -1;
};

// A daemon that takes the connection and never answers is given up: the
// call comes back (the test's own time limit would catch a hang) and
// counts the bus as absent.
TEST(BusAnswersTest, ASilentDaemonIsGivenUpAfterTheBound)
{
    ListeningSocket silent;
    EXPECT_FALSE(BusAnswers(silent.socket(), 200ms));
}

TEST(BusAnswersTest, AMissingSocketDoesNotAnswer)
{
    EXPECT_FALSE(BusAnswers(BusSocket { "/nonexistent/tallowick-bus", false }, 200ms));
}

TEST(BusAnswersTest, ADaemonThatAnswersTheHandshakeAnswers)
{
    ListeningSocket daemon;
    std::string heard;
    std::thread answering([&] {
        const int peer = ::accept(daemon.fd(), nullptr, nullptr);
        char buffer[128];
        const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
        if (got > 0)
            heard.assign(buffer, size_t(got));
        const char reply[] = "OK 0123456789abcdef\r\n";
        ::send(peer, reply, sizeof reply - 1, MSG_NOSIGNAL);
        ::close(peer);
    });
    EXPECT_TRUE(BusAnswers(daemon.socket(), 5000ms));
    answering.join();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], '\0');
    EXPECT_EQ(heard.substr(1, 14), "AUTH EXTERNAL ");
    EXPECT_EQ(heard.substr(heard.size() - 2), "\r\n");
}

} // namespace
