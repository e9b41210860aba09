// A hotkey pressed while another hotkey's action serves events (the zoom of
// the main window, the warning's countdown, the wait for the hotkey dialog)
// acts at once, inside that action, also while the action sits in one of its
// pauses, and the action keeps every step, pause and its order.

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
#include "platform/QtPacer.h"
#include "platform/linux/SystemClock.h"
#include "power/WarningCountdown.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace {

constexpr int VolumeUpIndex = 8;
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

// The program's own pacer, whose pauses really wait, telling whether one of
// them is under way and calling a probe as each begins.
class WaitingPacer final : public Pacer
{
public:
    void pause(int milliseconds) override
    {
        m_pauses.push_back(milliseconds);
        if (m_onPause)
            m_onPause(static_cast<int>(m_pauses.size()));
        ++m_pausing;
        m_pacer.pause(milliseconds);
        --m_pausing;
    }
    void pumpEvents() override { m_pacer.pumpEvents(); }

    void setOnPause(std::function<void(int count)> probe) { m_onPause = std::move(probe); }
    bool pausing() const { return m_pausing > 0; }
    const std::vector<int>& pauses() const { return m_pauses; }

private:
    QtPacer m_pacer;
    std::vector<int> m_pauses;
    int m_pausing = 0;
    std::function<void(int)> m_onPause;
};

class NoCountdownView final : public WarningCountdown::View
{
public:
    void ShowCountdownDigits(int) override { }
    void setProgressValue(int) override { }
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

    // The press comes while the action waits in its fifth pause: it acts
    // inside that pause rather than when the pause is over.
    void hotkeyActsInsideAPauseOfAnother_data()
    {
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<int>("index");
        QTest::newRow("application during the zoom") << false << ApplicationIndex;
        QTest::newRow("volume during the zoom") << false << VolumeUpIndex;
        QTest::newRow("application during the countdown") << true << ApplicationIndex;
        QTest::newRow("volume during the countdown") << true << VolumeUpIndex;
    }
    void hotkeyActsInsideAPauseOfAnother()
    {
        QFETCH(bool, countdown);
        QFETCH(int, index);
        Watcher watcher;
        WaitingPacer pacer;
        QWidget window;
        ZoomAnimation zoom(window, 6630, 5000.0, m_screen, pacer, ZoomAnimation::mainWindow);
        NoCountdownView view;
        bool acted = false;
        WarningCountdown warning(view, pacer, [&] { return acted; });
        int pauseAtPress = -1;
        bool insidePause = false;
        pacer.setOnPause([&](int count) {
            if (count != 5)
                return;
            QTimer::singleShot(0, [&] {
                watcher.release({ VirtualKey::LeftWin, 'Q' });
                if (index == ApplicationIndex)
                    watcher.press({ VirtualKey::Control, VirtualKey::Menu, 'N' });
                else
                    watcher.press({ VirtualKey::LeftWin, '2' });
            });
        });
        watcher.hotKey.setHotKeyPressedHandler([&](int i) {
            watcher.events.push_back("P" + std::to_string(i));
            if (i == 0) {
                if (countdown)
                    warning.run(WarningCountdown::hotkeyLength);
                else
                    zoom.show();
            }
            if (i == index) {
                acted = true;
                insidePause = pacer.pausing();
                pauseAtPress = static_cast<int>(pacer.pauses().size());
            }
        });

        watcher.press({ VirtualKey::LeftWin, 'Q' });
        QTRY_VERIFY_WITH_TIMEOUT(acted && watcher.ticker.depth() == 0, Patience);

        QVERIFY(insidePause);
        QCOMPARE(pauseAtPress, 5);
        QCOMPARE(watcher.events.front(), std::string("P0"));
        QCOMPARE(watcher.events.at(1), "P" + std::to_string(index));
        if (countdown) {
            // It ends at the check after the pause the press came in.
            QCOMPARE(pacer.pauses(), std::vector<int>(5, WarningCountdown::passPauseMs));
        } else {
            QCOMPARE(pacer.pauses(), std::vector<int>(20, ZoomAnimation::mainWindow.showPauseMs));
            QCOMPARE(window.width(), 442);
            QVERIFY(window.isVisible());
        }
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
