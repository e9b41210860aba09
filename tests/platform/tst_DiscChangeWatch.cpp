/*
 * Runs a Qt test of both kinds of DiscChangeWatch, the one that reads the mount table and the
 * polling one. start must not report at once; a first report must come once the event loop runs,
 * and none may come after stop. A start followed by stop before the loop runs must report nothing.
 */
#include "platform/PollingDiscWatch.h"
#include "platform/linux/MountTableWatch.h"

#include <QTest>

#include <memory>

class tst_DiscChangeWatch : public QObject
{
    Q_OBJECT

private slots:
    void reportsTheStateAtStartOnceTheEventLoopRuns_data()
    {
        QTest::addColumn<bool>("polling");
        QTest::newRow("mount table") << false;
        QTest::newRow("polling") << true;
    }
    void reportsTheStateAtStartOnceTheEventLoopRuns()
    {
        QFETCH(bool, polling);
        std::unique_ptr<DiscChangeWatch> watch;
        if (polling)
            watch = std::make_unique<PollingDiscWatch>();
        else
            watch = std::make_unique<MountTableWatch>();
        int reports = 0;
        watch->start([&] { ++reports; });
        QVERIFY(watch->isWatching());
        QCOMPARE(reports, 0);
        // Allows up to 30 s for the first report, since it arrives only through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(reports >= 1, 30000);

        watch->stop();
        QVERIFY(!watch->isWatching());
        const int stopped = reports;
        // Waiting one polling interval plus 200 ms gives a watch that was still running the time
        // to report once more.
        QTest::qWait(PollingDiscWatch::intervalMs + 200);
        QCOMPARE(reports, stopped);
    }

    void aStartAndStopBeforeTheEventLoopRunsReportsNothing()
    {
        PollingDiscWatch watch;
        int reports = 0;
        watch.start([&] { ++reports; });
        watch.stop();
        // Running the event loop for 50 ms lets any queued start-up report be delivered if stop
        // had not cancelled it.
        QTest::qWait(50);
        QCOMPARE(reports, 0);
    }
};

QTEST_GUILESS_MAIN(tst_DiscChangeWatch)
#include "tst_DiscChangeWatch.moc"
