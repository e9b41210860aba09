// The pause of long operations keeps serving timers and sockets while it
// waits, so whatever reports in the meantime (the key-state source's socket,
// a timer) runs at once instead of when the pause is over.

#include "platform/QtPacer.h"

#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

// Both ends close after the notifier watching one of them is gone.
struct Pipe
{
    int ends[2] = { -1, -1 };
    Pipe() { QVERIFY(::pipe(ends) == 0); }
    ~Pipe()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
};

} // namespace

class tst_QtPacer : public QObject
{
    Q_OBJECT

private slots:
    void aPauseServesWhatFiresDuringIt_data()
    {
        QTest::addColumn<bool>("socket");
        QTest::newRow("timer") << false;
        QTest::newRow("readable socket") << true;
    }
    void aPauseServesWhatFiresDuringIt()
    {
        QFETCH(bool, socket);
        QtPacer pacer;
        int served = 0;
        Pipe pipe;
        QSocketNotifier readable(pipe.ends[0], QSocketNotifier::Read);
        connect(&readable, &QSocketNotifier::activated, this, [&] {
            char byte = 0;
            QCOMPARE(::read(pipe.ends[0], &byte, 1), ssize_t(1));
            ++served;
        });
        if (socket)
            QCOMPARE(::write(pipe.ends[1], "k", 1), ssize_t(1));
        else
            QTimer::singleShot(0, this, [&] { ++served; });

        pacer.pause(30);
        QCOMPARE(served, 1);
    }
};

QTEST_GUILESS_MAIN(tst_QtPacer)
#include "tst_QtPacer.moc"
