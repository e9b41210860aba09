#include "hotkeys/KeyEventTicker.h"
#include "platform/fake/ScriptedKeyStateSource.h"

#include <QCoreApplication>
#include <QTest>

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

        QVERIFY(!keys.hasListener());
        ticker.setRunning(true);
        QVERIFY(keys.hasListener());
        QTest::qWait(20);
        QCOMPARE(ticks, 0);

        keys.reportKeyEvents();
        QTRY_COMPARE(ticks, 1);
        QTest::qWait(20);
        QCOMPARE(ticks, 1);

        ticker.setRunning(false);
        QVERIFY(!keys.hasListener());
    }

    void reportsDuringATickGiveOneLaterTickNotANestedOne()
    {
        ScriptedKeyStateSource keys;
        KeyEventTicker ticker(keys);
        int ticks = 0;
        int depth = 0;
        int deepest = 0;
        ticker.setTickHandler([&] {
            ++ticks;
            deepest = std::max(deepest, ++depth);
            if (ticks == 1) {
                keys.reportKeyEvents();
                keys.reportKeyEvents();
                QTest::qWait(10); // the event pump of a repeat event
            }
            --depth;
        });
        ticker.setRunning(true);
        keys.reportKeyEvents();
        QTRY_COMPARE(ticks, 2);
        QTest::qWait(20);
        QCOMPARE(ticks, 2);
        QCOMPARE(deepest, 1);
    }

    void heldBackEventsGetTicksOfTheirOwn()
    {
        ScriptedKeyStateSource keys;
        KeyEventTicker ticker(keys);
        int ticks = 0;
        ticker.setTickHandler([&] {
            ++ticks;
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
        for (int k = 0; k < 5; ++k)
            keys.reportKeyEvents();
        QTRY_COMPARE(ticks, 1);
        QTest::qWait(20);
        QCOMPARE(ticks, 1);
    }
};

QTEST_GUILESS_MAIN(tst_KeyEventTicker)
#include "tst_KeyEventTicker.moc"
