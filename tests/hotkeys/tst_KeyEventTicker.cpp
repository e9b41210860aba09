/*
 * Checks the ticker that turns key-event reports from a key source into calls of a tick handler,
 * here driven by a scripted source. The ticker listens to the source only while it runs. A report,
 * or a burst of reports, gives one tick from the event loop. A report arriving while a tick
 * handler serves events runs a nested tick one level deeper. tickAfter asks for a tick with no key
 * events, and each batch the source holds back gets a tick of its own.
 */
#include "hotkeys/KeyEventTicker.h"
#include "platform/fake/ScriptedKeyStateSource.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <vector>

class tst_KeyEventTicker : public QObject
{
    Q_OBJECT

private slots:
    void ticksOnlyAfterKeyEventsWhileRunning()
    {
        ScriptedKeyStateSource keys;
        KeyEventTicker ticker(keys);
        int ticks = 0;
        ticker.setTickHandler([&] { ++ticks; });

        // The source has a listener exactly while the ticker runs, and setRunning(false) removes
        // it again.
        QVERIFY(!keys.hasListener());
        ticker.setRunning(true);
        QVERIFY(keys.hasListener());
        // Running alone gives no tick: ticks come only after reports or wishes.
        QTest::qWait(20);
        QCOMPARE(ticks, 0);

        keys.reportKeyEvents();
        QTRY_COMPARE(ticks, 1);
        // One report gives one tick, not one tick for every later pump.
        QTest::qWait(20);
        QCOMPARE(ticks, 1);

        ticker.setRunning(false);
        QVERIFY(!keys.hasListener());
    }

    // A handler serving events (an animation's step) gets the report: the
    // next tick runs inside it, whether the report comes within the tick's
    // first millisecond (at the next pump) or later (at once).
    void reportDuringATickRunsANestedTick_data()
    {
        QTest::addColumn<int>("reportAfterMs");
        QTest::newRow("within the first millisecond") << 0;
        QTest::newRow("later") << 3;
    }

    void reportDuringATickRunsANestedTick()
    {
        QFETCH(int, reportAfterMs);
        ScriptedKeyStateSource keys;
        KeyEventTicker ticker(keys);
        std::vector<int> depths;
        bool nestedBeforeTheHandlerEnded = false;
        ticker.setTickHandler([&] {
            depths.push_back(ticker.depth());
            // Only the outer tick reports again, while the nested tick just records its depth, so
            // the list ends as 1, 2.
            if (depths.size() > 1)
                return;
            QThread::msleep(static_cast<unsigned long>(reportAfterMs));
            QTimer::singleShot(0, [&] { keys.reportKeyEvents(); });
            // The handler serves events here, so the nested tick at depth 2 runs before this outer
            // tick returns.
            QTRY_VERIFY_WITH_TIMEOUT(depths.size() == 2, 10'000);
            nestedBeforeTheHandlerEnded = true;
        });
        ticker.setRunning(true);
        keys.reportKeyEvents();
        QTRY_VERIFY(nestedBeforeTheHandlerEnded);
        QTest::qWait(20);
        QCOMPARE(depths, (std::vector<int> { 1, 2 }));
        QCOMPARE(ticker.depth(), 0);
    }

    void tickAfterTicksWithoutKeyEventsAndTheEarliestWishCounts()
    {
        ScriptedKeyStateSource keys;
        KeyEventTicker ticker(keys);
        int ticks = 0;
        ticker.setTickHandler([&] { ++ticks; });
        ticker.tickAfter(5);
        QTest::qWait(30);
        QCOMPARE(ticks, 0); // not while stopped

        ticker.setRunning(true);
        // The 20 ms wish gives the one tick, and the 10-second wishes add none within the
        // following 50 ms.
        ticker.tickAfter(10'000);
        ticker.tickAfter(20);
        ticker.tickAfter(10'000);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 5'000);
        QTest::qWait(50);
        QCOMPARE(ticks, 1);
    }

    void heldBackEventsGetTicksOfTheirOwn()
    {
        ScriptedKeyStateSource keys;
        KeyEventTicker ticker(keys);
        int ticks = 0;
        ticker.setTickHandler([&] {
            ++ticks;
            // The k-th tick sees k batches applied: with two batches held back, one report gives
            // three ticks.
            QCOMPARE(keys.applies(), ticks);
        });
        ticker.setRunning(true);
        keys.holdBackBatches(2);
        keys.reportKeyEvents();
        QTRY_COMPARE(ticks, 3);
        QTest::qWait(20);
        QCOMPARE(ticks, 3);
    }

    void burstOfReportsGivesOneTick()
    {
        ScriptedKeyStateSource keys;
        KeyEventTicker ticker(keys);
        int ticks = 0;
        ticker.setTickHandler([&] { ++ticks; });
        ticker.setRunning(true);
        // Five reports made before the event loop runs merge into a single tick.
        for (int k = 0; k < 5; ++k)
            keys.reportKeyEvents();
        QTRY_COMPARE(ticks, 1);
        QTest::qWait(20);
        QCOMPARE(ticks, 1);
    }
};

QTEST_GUILESS_MAIN(tst_KeyEventTicker)
#include "tst_KeyEventTicker.moc"
