// The keyboard hook and the later-start channel need the event loop: keys
// typed through SendInput reach the hook's thread and come back to the
// window's thread as key-state words; a later start's request reaches the
// running copy's server.
#include "platform/KeyInjector.h"
#include "platform/windows/LocalServerInstanceChannel.h"
#include "platform/windows/LowLevelKeyboardSource.h"

#include <QCoreApplication>
#include <QTest>

#include <future>

class WindowsKeysAndChannel : public QObject
{
    Q_OBJECT

private slots:
    void aTypedKeyIsSeenDownAndPressedOnce()
    {
        LowLevelKeyboardSource source;
        QVERIFY(source.isWatching());
        int reports = 0;
        source.setKeyEventListener([&reports] { ++reports; });
        const std::unique_ptr<KeyInjector> keyboard = createKeyInjector();
        keyboard->sendKey(0xA2, true); // left Ctrl
        keyboard->sendKey('Q', true);
        QTRY_VERIFY(reports > 0);
        while (source.applyKeyEvents()) { }
        QVERIFY((source.GetAsyncKeyState(0x11) & 0x8000) != 0);
        const std::int16_t q = source.GetAsyncKeyState('Q');
        QVERIFY((q & 0x8000) != 0);
        QVERIFY((q & 1) != 0);
        // The pressed-since bit is read once.
        QCOMPARE(source.GetAsyncKeyState('Q') & 1, 0);
        keyboard->sendKey('Q', false);
        keyboard->sendKey(0xA2, false);
        QTRY_VERIFY((source.applyKeyEvents(), (source.GetAsyncKeyState(0x11) & 0x8000) == 0));
        QCOMPARE(source.GetAsyncKeyState('Q') & 0x8000, 0);
    }

    void aLaterStartIsAnsweredAndTheRunningCopyShows()
    {
        const QString name = QStringLiteral("Tallowick-test-%1").arg(QCoreApplication::applicationPid());
        LocalServerInstanceChannel running(name);
        int shown = 0;
        running.listen([&shown] { ++shown; });
        LocalServerInstanceChannel later(name, std::chrono::seconds(5));
        std::future<bool> answered = std::async(std::launch::async, [&later] { return later.askToShow(); });
        QTRY_COMPARE(shown, 1);
        QTRY_VERIFY(answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        QVERIFY(answered.get());
    }

    void nobodyListeningIsNoAnswer()
    {
        LocalServerInstanceChannel later(
            QStringLiteral("Tallowick-test-nobody"), std::chrono::milliseconds(300));
        QVERIFY(!later.askToShow());
    }
};

QTEST_MAIN(WindowsKeysAndChannel)
#include "tst_WindowsKeysAndChannel.moc"
