/*
 * Tests SocketInstanceChannel, where a running copy listens on a Unix socket path and calls its
 * callback each time a later copy's askToShow reaches it. askToShow returns true when answered and
 * false once its patience runs out. The helper `ask` runs the request on another thread while this
 * thread processes events, so the listener and the asker can take turns. The tests cover how the
 * path is named, repeated requests, no listener, a stale socket file, a non-socket file, a live
 * socket left alone and removal of the socket when its owner is destroyed.
 */
#include "platform/linux/SocketInstanceChannel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

class SocketInstanceChannelTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each test uses its own file name in one shared temporary folder, so sockets from earlier
    // tests never meet later ones.
    std::string path(const char* name) const { return (m_dir.path() + QLatin1Char('/') + name).toStdString(); }

    // Runs a later start's request on a thread while this thread serves the
    // running copy's events.
    static bool ask(SocketInstanceChannel& later)
    {
        // The loop checks the future every 10 ms and processes events in between. get() returns
        // the answer or rethrows anything askToShow threw on its thread.
        std::future<bool> asked = std::async(std::launch::async, [&later] { return later.askToShow(); });
        while (asked.wait_for(10ms) != std::future_status::ready)
            QCoreApplication::processEvents();
        return asked.get();
    }

private slots:
    void pathLiesBesideTheLock()
    {
        // A ".lock" ending is replaced by ".socket"; any other name gets ".socket" appended.
        QCOMPARE(SocketInstanceChannel::pathBeside("/run/user/1000/tallowick.lock"),
            std::string("/run/user/1000/tallowick.socket"));
        QCOMPARE(SocketInstanceChannel::pathBeside("/tmp/odd"), std::string("/tmp/odd.socket"));
    }

    void eachLaterStartIsAnsweredAndShowsTheWindow()
    {
        SocketInstanceChannel running(path("a.socket"));
        int shows = 0;
        running.listen([&shows] { ++shows; });
        SocketInstanceChannel later(path("a.socket"), 2s);
        QVERIFY(ask(later));
        // The same later object asks twice, and each request is answered and counted separately,
        // giving 2 shows.
        QVERIFY(ask(later));
        QCOMPARE(shows, 2);
    }

    void nobodyListeningIsNoAnswerAfterThePatience()
    {
        // Nothing exists at this path, so the request fails after the 200 ms patience instead of
        // blocking.
        SocketInstanceChannel later(path("none.socket"), 200ms);
        QVERIFY(!later.askToShow());
    }

    // A killed copy leaves its socket behind; the next running copy takes
    // the place over.
    void staleSocketIsReplaced()
    {
        const std::string place = path("stale.socket");
        // Binding creates the socket file, and closing without unlinking leaves that file with
        // nobody listening, just as a killed copy would.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", place.c_str());
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);

        // Unless the running copy replaces the stale file with its own socket, the later request
        // cannot connect and ask fails.
        SocketInstanceChannel running(place);
        int shows = 0;
        running.listen([&shows] { ++shows; });
        SocketInstanceChannel later(place, 2s);
        QVERIFY(ask(later));
        QCOMPARE(shows, 1);
    }

    void fileOfAnotherKindIsLeftAlone()
    {
        const std::string place = path("plain.socket");
        // A regular file at the path must survive listen unchanged. Since nothing then listens
        // there, the later request gets no answer.
        QFile file(QString::fromStdString(place));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
        file.close();
        SocketInstanceChannel running(place);
        running.listen([] {});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
        SocketInstanceChannel later(place, 200ms);
        QVERIFY(!later.askToShow());
    }

    // Two copies run when the lock cannot be taken: the second leaves the
    // first one's live socket in place, and the first still answers.
    void aSocketThatAnswersIsNotTakenOver()
    {
        const std::string place = path("live.socket");
        SocketInstanceChannel first(place);
        int shows = 0;
        first.listen([&shows] { ++shows; });
        // Comparing inode numbers shows the second copy neither removed nor re-created the file,
        // not merely that some file exists there.
        struct stat before
        {
        };
        QCOMPARE(::lstat(place.c_str(), &before), 0);
        {
            SocketInstanceChannel second(place);
            // QFAIL inside this callback fails the test if any request ever reaches the second
            // copy.
            second.listen([] { QFAIL("the second copy was asked"); });
            struct stat after
            {
            };
            QCOMPARE(::lstat(place.c_str(), &after), 0);
            QCOMPARE(after.st_ino, before.st_ino);
        }
        // Destroying the second copy must not remove a socket it never owned.
        QVERIFY2(
            QFile::exists(QString::fromStdString(place)), "the second copy removed the first one's socket");
        SocketInstanceChannel later(place, 2s);
        QVERIFY(ask(later));
        // Exactly one show shows that the first copy still answers after the second has come and
        // gone.
        QCOMPARE(shows, 1);
    }

    void theSocketGoesWithTheRunningCopy()
    {
        const std::string place = path("gone.socket");
        {
            SocketInstanceChannel running(place);
            running.listen([] {});
            QVERIFY(QFile::exists(QString::fromStdString(place)));
        }
        // Destroying the listening copy removes its socket file.
        QVERIFY(!QFile::exists(QString::fromStdString(place)));
    }
};

QTEST_GUILESS_MAIN(SocketInstanceChannelTest)
#include "tst_SocketInstanceChannel.moc"
