// A hotkey pressed while another hotkey's action serves events (the zoom of
// the main window, the wait for the hotkey dialog) acts at once, inside that
// action, and the action keeps every step, pause and its order.

#include "controls/CommandButton.h"
#include "controls/ZoomAnimation.h"
#include "hotkeys/HotKey.h"
#include "hotkeys/HotkeyAsker.h"
#include "hotkeys/HotkeyText.h"
#include "hotkeys/KeyEventTicker.h"
#include "hotkeys/formSelectHotkey.h"
#include "platform/fake/FakePacer.h"
#include "platform/fake/FakeScreenSize.h"
#include "platform/fake/FakeWindowHints.h"
#include "platform/fake/ScriptedKeyStateSource.h"
#include "platform/linux/SystemClock.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace {

constexpr int ApplicationIndex = 10;
constexpr int Patience = 30'000;

// The watcher on the real ticker and clock, fed by scripted keys. The
// actions' pacer never waits for its pauses but serves real events at every
// pump, as the event pump of a running program does.
struct Watcher
{
    ScriptedKeyStateSource keys;
    KeyEventTicker ticker { keys };
    SystemClock clock;
    HotKey hotKey { keys, ticker, clock };
    FakePacer pacer;
    std::vector<std::string> events;

    Watcher()
    {
        for (const char* text : { "Win + Q", "Ctrl + Alt + Z", "Ctrl + Alt + X", "Ctrl + Alt + L", "Ctrl + Alt + C",
                 "Win + A", "Win + S", "Win + P", "Win + 2", "Win + 1", "Ctrl + Alt + N" })
            RegisterHotkeyText(hotKey, text);
        hotKey.setHotKeyPressedRepeatedlyHandler([this](int i) { events.push_back("R" + std::to_string(i)); });
        pacer.setOnPump([] { QCoreApplication::processEvents(); });
        hotKey.setEnable(true);
    }

    void press(std::initializer_list<int> keysDown)
    {
        for (int key : keysDown)
            keys.setState(key, ScriptedKeyStateSource::NewlyPressed);
        keys.reportKeyEvents();
    }
    void release(std::initializer_list<int> keysUp)
    {
        for (int key : keysUp)
            keys.setState(key, ScriptedKeyStateSource::Up);
    }
    // The application hotkey as the desktop's source reports it: from the
    // event pump, a few milliseconds after the running tick began.
    void pressApplicationHotkeySoon()
    {
        QThread::msleep(2);
        QTimer::singleShot(0, [this] {
            release({ VirtualKey::LeftWin, 'Q' });
            press({ VirtualKey::Control, VirtualKey::Menu, 'N' });
        });
    }
};

} // namespace

class tst_HotkeyReentry : public QObject
{
    Q_OBJECT

    FakeScreenSize m_screen { QSize(1280, 1024) };
    FakeWindowHints m_hints;

private slots:
    void applicationHotkeyActsDuringTheZoomWhichKeepsItsSteps()
    {
        Watcher watcher;
        QWidget window;
        ZoomAnimation zoom(window, 6630, 5000.0, m_screen, watcher.pacer, ZoomAnimation::mainWindow);
        int zoomSteps = 0;
        int stepAtApplication = -1;
        watcher.pacer.setOnPause([&] {
            if (++zoomSteps == 5)
                watcher.pressApplicationHotkeySoon();
        });
        watcher.hotKey.setHotKeyPressedHandler([&](int i) {
            watcher.events.push_back("P" + std::to_string(i));
            if (i == 0)
                zoom.show();
            if (i == ApplicationIndex)
                stepAtApplication = zoomSteps;
        });

        watcher.press({ VirtualKey::LeftWin, 'Q' });
        QTRY_COMPARE_WITH_TIMEOUT(watcher.events.size(), std::size_t(4), Patience);
        QTest::qWait(20);

        QCOMPARE(watcher.events, (std::vector<std::string> { "P0", "P10", "R10", "R0" }));
        QCOMPARE(stepAtApplication, 5);
        QCOMPARE(watcher.pacer.pauses(), std::vector<int>(20, ZoomAnimation::mainWindow.showPauseMs));
        QCOMPARE(window.width(), 442);
        QVERIFY(window.isVisible());
        QCOMPARE(watcher.ticker.depth(), 0);
    }

    void applicationHotkeyActsWhileTheHotkeyDialogWaits()
    {
        Watcher watcher;
        HotkeyAsker asker(m_screen, watcher.pacer, m_hints);
        bool dialogOpenAtApplication = false;
        watcher.hotKey.setHotKeyPressedHandler([&](int i) {
            watcher.events.push_back("P" + std::to_string(i));
            if (i == 0) {
                asker.showDialog();
                watcher.pressApplicationHotkeySoon();
                watcher.events.push_back("answer " + asker.AskHotkey(QStringLiteral("Win + 1")).toStdString());
            }
            if (i == ApplicationIndex) {
                dialogOpenAtApplication = asker.dialog() && asker.dialog()->isOpen();
                emit asker.dialog()->cmdOk()->Click();
            }
        });

        watcher.press({ VirtualKey::LeftWin, 'Q' });
        QTRY_COMPARE_WITH_TIMEOUT(watcher.events.size(), std::size_t(5), Patience);
        QTest::qWait(20);

        QVERIFY(dialogOpenAtApplication);
        QCOMPARE(watcher.events, (std::vector<std::string> { "P0", "P10", "R10", "answer Win + 1", "R0" }));
        QCOMPARE(watcher.ticker.depth(), 0);
    }

    // The pause after a repeat event holds back that key only.
    void pressDuringAnotherKeysRepeatPauseActsAtOnce()
    {
        Watcher watcher;
        watcher.hotKey.setHotKeyPressedHandler([&](int i) { watcher.events.push_back("P" + std::to_string(i)); });
        watcher.hotKey.setHotKeyPressedRepeatedlyHandler([&](int i) {
            watcher.events.push_back("R" + std::to_string(i));
            if (watcher.events.size() == 2) // an auto-repeat, which pauses the key
                QTimer::singleShot(0, [&] { watcher.press({ '2' }); });
            if (watcher.events.size() == 3) { // another, then another hotkey
                QTimer::singleShot(0, [&] { watcher.press({ '2' }); });
                QTimer::singleShot(5, [&] { watcher.press({ VirtualKey::Control, VirtualKey::Menu, 'N' }); });
            }
        });
        watcher.press({ VirtualKey::LeftWin, '2' });
        QTRY_COMPARE_WITH_TIMEOUT(watcher.events.size(), std::size_t(6), Patience);
        QTest::qWait(50);
        QCOMPARE(watcher.events, (std::vector<std::string> { "P8", "R8", "R8", "P10", "R10", "R8" }));
    }
};

QTEST_MAIN(tst_HotkeyReentry)
#include "tst_HotkeyReentry.moc"
