/*
 * Runs ShutdownWarningWindow against fakes for the power service, screen, pacer and window hints,
 * and checks what it shows and what it calls. WarningRig's pause hook sorts each FakePacer pause
 * by its length. At every 20 ms countdown pass it records a PassFrame of the digits and bar, and
 * then it runs the test's onPause, so a test can look or act at any chosen pause. open returns
 * only after the opening zoom, the countdown, the action and the closing zoom, or after a cancel,
 * so each test checks its results once open has returned. The tests cover captions and pictures,
 * both countdown lengths, each way of cancelling, a second opening, a late cancel and the status
 * text of a refused action.
 */
#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/ProgressBar.h"
#include "core/Pictures.h"
#include "platform/fake/FakePacer.h"
#include "platform/fake/FakePowerService.h"
#include "platform/fake/FakeScreenSize.h"
#include "platform/fake/FakeWindowHints.h"
#include "power/ShutdownWarningWindow.h"
#include "power/SystemPower.h"
#include "tests/controls/RecordingStatusFixture.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

// The ways a test can cancel a warning; each data row picks one for `cancel`.
enum class CancelBy { Button, CloseBox, WindowManager, ProgramEnd, EscapeKey };
// Registered so CancelBy can be a QTest data column.
Q_DECLARE_METATYPE(CancelBy)

namespace {

// What the window showed at one pause of the countdown.
struct PassFrame
{
    // Whether the tens picture was showing.
    bool tensVisible;
    // The digit on each picture, or -1 when it shows none of the ten.
    int tens;
    int units;
    int value;
};

// The warning over the fake power service, with a pacer that tells the
// opening zoom's pauses (15 ms), the countdown's passes (20 ms) and the
// closing zoom's pauses (10 ms) apart and lets a test act at any of them.
struct WarningRig
{
    FakePowerService service;
    // What the power action said on the status line.
    RecordingStatus status;
    SystemPower power { service, status };
    FakeScreenSize screen { QSize(1280, 1024) };
    FakePacer pacer;
    FakeWindowHints hints;
    // The window gets its pictures through these functions, which build them the same way
    // digitImages and the icon check do.
    ShutdownWarningWindow warning { power, screen, pacer, hints,
        WarningPictures { [](int index) { return Pictures::powerAction(index, 1); },
            [](int digit) { return Pictures::digit(digit, 1); } } };
    // Filled once in the constructor, so each frame compares the shown pictures against fixed
    // images.
    std::array<QImage, 10> digitImages;
    std::vector<PassFrame> passes;
    int openingPauses = 0;
    int closingPauses = 0;
    // Runs at every pause with its length.
    std::function<void(int ms)> onPause;

    WarningRig()
    {
        for (int d = 0; d < 10; ++d)
            digitImages[size_t(d)] = Pictures::digit(d, 1).toImage();
        pacer.setOnPause([this] {
            // pauses() lists every pause length so far, and its last entry is the pause just
            // taken.
            const int ms = pacer.pauses().back();
            if (ms == 15)
                ++openingPauses;
            else if (ms == 10)
                ++closingPauses;
            else if (ms == 20)
                passes.push_back(frame());
            // Counters and passes are updated before onPause runs, so at the fifth opening pause
            // onPause already sees openingPauses equal to 5.
            if (onPause)
                onPause(ms);
        });
    }

    int digitOn(const QLabel* image) const
    {
        // Images are compared pixel for pixel with each digit. A picture matching none gives -1.
        const QImage shown = image->pixmap().toImage();
        for (int d = 0; d < 10; ++d) {
            if (digitImages[size_t(d)] == shown)
                return d;
        }
        return -1;
    }

    PassFrame frame() const
    {
        // window() gives the open form, and the nullptr checks in the tests show it is gone once
        // the warning has ended.
        formShutdown* w = warning.window();
        return { w->imgTime(0)->isVisible(), digitOn(w->imgTime(0)), digitOn(w->imgTime(1)),
            w->ProgressBar1()->Value() };
    }

    // Opens the warning for the action of that name.
    void open(const std::string& name, bool hotkey)
    {
        // Looks the action up by its name, so rows can use the names the captions show.
        const auto action = std::find_if(AllPowerActions.begin(), AllPowerActions.end(),
            [&name](PowerAction candidate) { return PowerActionName(candidate) == name; });
        // QVERIFY on a miss returns from open before the warning is opened.
        QVERIFY(action != AllPowerActions.end());
        warning.open(*action, hotkey);
    }
};

void cancel(ShutdownWarningWindow& warning, CancelBy how)
{
    formShutdown* w = warning.window();
    switch (how) {
    case CancelBy::Button:
        // The Click signal is emitted directly, as a click on the Cancel button would emit it.
        emit w->cmdCancel()->Click();
        break;
    case CancelBy::CloseBox:
        emit w->FormControl1()->FormClose();
        break;
    case CancelBy::WindowManager:
        // close() on the form, as the window manager would ask for it.
        w->close();
        break;
    case CancelBy::ProgramEnd:
        // Cancels through the warning itself, as at program end.
        warning.cancel();
        break;
    case CancelBy::EscapeKey:
        // A key only reaches an active window, and it goes to the focused widget when there is
        // one, else to the form.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        break;
    }
}

} // namespace

class ShutdownWarningTest : public QObject
{
    Q_OBJECT

private slots:
    void eachActionShowsItselfAndRunsOutIntoItsCall_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("call");
        QTest::newRow("Shutdown") << "Shutdown" << 0 << "PowerOff";
        QTest::newRow("Reboot") << "Reboot" << 1 << "Reboot";
        QTest::newRow("Logoff") << "Logoff" << 2 << "TerminateSession";
        QTest::newRow("Standby") << "Standby" << 3 << "Suspend";
    }

    void eachActionShowsItselfAndRunsOutIntoItsCall()
    {
        QFETCH(QString, action);
        QFETCH(int, index);
        QFETCH(QString, call);
        WarningRig rig;
        QString title, button, windowTitle;
        QImage icon;
        int max = 0;
        bool visibleWhileCounting = false;
        bool titlePicturesShown = true;
        rig.onPause = [&](int ms) {
            // The look is taken once, at the first pass, when the window is fully open and
            // counting.
            if (ms != 20 || rig.passes.size() != 1)
                return;
            formShutdown* w = rig.warning.window();
            title = w->FormControl1()->Caption();
            button = w->cmdCancel()->Caption();
            windowTitle = w->windowTitle();
            icon = w->imgShutdown()->pixmap().toImage();
            max = w->ProgressBar1()->Max();
            // Counts only if the form is both visible and on top while counting.
            visibleWhileCounting = w->isVisible() && w->FormControl1()->onTop();
            // As on the main window and the dialog: only the close box.
            titlePicturesShown = w->FormControl1()->findChild<QLabel*>(QStringLiteral("imgRightArrow"))->isVisible()
                || w->FormControl1()->findChild<QLabel*>(QStringLiteral("imgAlwaysOnTop"))->isVisible();
        };

        rig.open(action.toStdString(), true);

        // The caption has two spaces between the action name and "Warning".
        QCOMPARE(title, action + QStringLiteral("  Warning ..."));
        QCOMPARE(button, QStringLiteral("Cancel ") + action);
        QCOMPARE(windowTitle, QStringLiteral("Warning"));
        QCOMPARE(icon, Pictures::powerAction(index, 1).toImage());
        QCOMPARE(max, 485);
        QVERIFY(visibleWhileCounting);
        QVERIFY(!titlePicturesShown);
        QCOMPARE(rig.service.calls(), std::vector<std::string> { call.toStdString() });
        // Twenty 15 ms pauses to open and twenty 10 ms pauses to close, with 243 passes of the 5 s
        // hotkey countdown between them.
        QCOMPARE(rig.openingPauses, 20);
        QCOMPARE(rig.passes.size(), size_t(243));
        QCOMPARE(rig.closingPauses, 20);
        QCOMPARE(rig.warning.window(), nullptr);
        // Both the window and the cancel flag are reset after the warning runs out.
        QCOMPARE(rig.warning.bolCancelled(), false);
    }

    // The digits and the bar at every pass, for both lengths: the tens
    // picture goes at 9, the units picture counts down to 0.
    void countdownShowsEverySecondAndFillsTheBar_data()
    {
        QTest::addColumn<bool>("hotkey");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("passCount");
        QTest::newRow("hotkey, 5 s") << true << 5 << 243;
        QTest::newRow("timer, 15 s") << false << 15 << 721;
    }

    void countdownShowsEverySecondAndFillsTheBar()
    {
        QFETCH(bool, hotkey);
        QFETCH(int, seconds);
        QFETCH(int, passCount);
        WarningRig rig;
        rig.open("Shutdown", hotkey);

        QCOMPARE(rig.passes.size(), size_t(passCount));
        for (int pass = 1; pass <= passCount; ++pass) {
            const PassFrame& f = rig.passes[size_t(pass - 1)];
            // Each pass counts 21 ms. For 5 s at pass 49, 21 × 48 = 1008 ms gives 4, and for 15 s
            // at the last pass 721, 21 × 720 = 15120 ms gives 0.
            const int shown = seconds - 21 * (pass - 1) / 1000;
            QCOMPARE(f.units, shown % 10);
            // The tens picture shows only for 10 to 15 seconds.
            QCOMPARE(f.tensVisible, shown >= 10);
            if (shown >= 10)
                QCOMPARE(f.tens, shown / 10);
            // The last pass sets 2 past Max, which the bar does not draw.
            QCOMPARE(f.value, 2 * pass);
        }
        QCOMPARE(rig.service.calls(), std::vector<std::string> { "PowerOff" });
    }

    // The flag belongs to whoever opens the window: a timer opening after a
    // hotkey opening counts 15 seconds again.
    void timerOpeningAfterAHotkeyOpeningCountsFifteenSeconds()
    {
        WarningRig rig;
        rig.open("Reboot", true);
        QCOMPARE(rig.passes.size(), size_t(243));
        rig.passes.clear();
        rig.open("Shutdown", false);
        // The timer opening counts the full 721 passes, so nothing of the hotkey opening carries
        // over.
        QCOMPARE(rig.passes.size(), size_t(721));
        QCOMPARE(rig.service.calls(), (std::vector<std::string> { "Reboot", "PowerOff" }));
    }

    void cancelEndsTheWarningWithoutItsAction_data()
    {
        QTest::addColumn<CancelBy>("how");
        QTest::addColumn<int>("atOpeningPause");
        QTest::addColumn<int>("atPass");
        // A -1 in either column means no cancel at that stage. Pass 0 is handled by the pump hook
        // below, before any 20 ms pause.
        QTest::newRow("button, opening zoom") << CancelBy::Button << 5 << -1;
        QTest::newRow("close box, opening zoom") << CancelBy::CloseBox << 2 << -1;
        QTest::newRow("button, pass 0") << CancelBy::Button << -1 << 0;
        QTest::newRow("button, middle") << CancelBy::Button << -1 << 120;
        QTest::newRow("close box, middle") << CancelBy::CloseBox << -1 << 200;
        // Pass 243 is the last hotkey pass, and a cancel there still stops the call.
        QTest::newRow("window manager, last pass") << CancelBy::WindowManager << -1 << 243;
        QTest::newRow("program end, middle") << CancelBy::ProgramEnd << -1 << 50;
        QTest::newRow("Escape, middle") << CancelBy::EscapeKey << -1 << 100;
    }

    void cancelEndsTheWarningWithoutItsAction()
    {
        QFETCH(CancelBy, how);
        QFETCH(int, atOpeningPause);
        QFETCH(int, atPass);
        WarningRig rig;
        bool cancelledAt = false;
        auto act = [&] {
            cancelledAt = true;
            cancel(rig.warning, how);
        };
        rig.onPause = [&](int ms) {
            if (cancelledAt)
                return;
            // atOpeningPause is compared after the rig has counted the pause, so 5 cancels at the
            // fifth 15 ms pause.
            if ((ms == 15 && rig.openingPauses == atOpeningPause)
                || (ms == 20 && int(rig.passes.size()) == atPass))
                act();
        };
        // Pass 0: while the bar serves events for its first value.
        rig.pacer.setOnPump([&] {
            formShutdown* w = rig.warning.window();
            // This fires while the bar serves events for its first value of 2, before the first 20
            // ms pause has recorded any pass.
            if (!cancelledAt && atPass == 0 && w && w->ProgressBar1()->Value() == 2 && rig.passes.empty())
                act();
        });

        rig.open("Shutdown", true);

        // Proves the chosen cancel point was actually reached.
        QVERIFY(cancelledAt);
        QVERIFY(rig.service.calls().empty());
        QCOMPARE(rig.warning.bolCancelled(), false);
        QCOMPARE(rig.warning.window(), nullptr);
        // The window shrank away once, and nothing ran after the cancel.
        QCOMPARE(rig.closingPauses, 20);
        // A cancel during the opening zoom stops it at that pause, and no pass is counted.
        if (atOpeningPause > 0) {
            QCOMPARE(rig.openingPauses, atOpeningPause);
            QVERIFY(rig.passes.empty());
        } else {
            // No pass is counted after the one at which the cancel came.
            QCOMPARE(int(rig.passes.size()), atPass);
        }

        // The next opening counts from the start and acts.
        rig.pacer.setOnPump({});
        // Clearing passes lets the second opening be counted on its own.
        rig.passes.clear();
        rig.open("Shutdown", true);
        QCOMPARE(rig.passes.size(), size_t(243));
        // The second opening starts again from the first value of 2.
        QCOMPARE(rig.passes.front().value, 2);
        QCOMPARE(rig.service.calls(), std::vector<std::string> { "PowerOff" });
    }

    void secondOpeningWhileOneCountsOpensNothing()
    {
        WarningRig rig;
        formShutdown* first = nullptr;
        // Starts at 1, so the check for 0 fails if the inner opening never ran.
        size_t pausesOfSecondLoad = 1;
        rig.onPause = [&](int ms) {
            if (ms != 20 || rig.passes.size() != 100)
                return;
            first = rig.warning.window();
            const size_t before = rig.pacer.pauses().size();
            // A second open from inside the 100th pass must return without a single pause and
            // leave the first window in place.
            rig.open("Standby", true);
            pausesOfSecondLoad = rig.pacer.pauses().size() - before;
            QCOMPARE(rig.warning.window(), first);
            // The caption still names the first action.
            QCOMPARE(first->FormControl1()->Caption(), QStringLiteral("Shutdown  Warning ..."));
        };
        rig.open("Shutdown", false);
        QVERIFY(first != nullptr);
        QCOMPARE(pausesOfSecondLoad, size_t(0));
        QCOMPARE(rig.passes.size(), size_t(721));
        // The first countdown ran its full 721 passes, and Standby was never called.
        QCOMPARE(rig.service.calls(), std::vector<std::string> { "PowerOff" });
    }

    // Once the action is done and the window shrinks away, a click on
    // Cancel has nothing left to cancel; it must not cancel the next warning.
    void lateCancelWhileShrinkingAwayLeavesTheNextWarningAlone()
    {
        WarningRig rig;
        rig.onPause = [&](int ms) {
            // The Cancel click comes at the third closing pause, after PowerOff has been called.
            if (ms == 10 && rig.closingPauses == 3)
                cancel(rig.warning, CancelBy::Button);
        };
        rig.open("Shutdown", true);
        // The late click left no cancel flag standing.
        QCOMPARE(rig.warning.bolCancelled(), false);
        rig.onPause = {};
        rig.open("Reboot", true);
        // The next warning runs out into Reboot as well.
        QCOMPARE(rig.service.calls(), (std::vector<std::string> { "PowerOff", "Reboot" }));
    }

    void cancelWithNoWarningOpenDoesNothing()
    {
        WarningRig rig;
        // A cancel with nothing open leaves the flag false, and the next opening is not affected.
        rig.warning.cancel();
        QCOMPARE(rig.warning.bolCancelled(), false);
        rig.open("Logoff", true);
        QCOMPARE(rig.service.calls(), std::vector<std::string> { "TerminateSession" });
    }

    // A refused action ends the countdown with its refusal on the status
    // line, also when the answer comes after the window has gone; an
    // action that starts says nothing there.
    void refusedActionAfterTheCountdownIsSaid_data()
    {
        QTest::addColumn<bool>("answerLate");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("said");
        // The outcome is stored as an int and cast back to PowerOutcome. An empty text means
        // nothing may be said.
        QTest::newRow("refused at once") << false << int(PowerOutcome::NotAllowed) << "Reboot failed: not allowed";
        QTest::newRow("refused late") << true << int(PowerOutcome::NotAllowed) << "Reboot failed: not allowed";
        QTest::newRow("no service") << true << int(PowerOutcome::NoService) << "Reboot failed: no service answered";
        QTest::newRow("started") << true << int(PowerOutcome::Started) << "";
    }

    void refusedActionAfterTheCountdownIsSaid()
    {
        QFETCH(bool, answerLate);
        QFETCH(int, outcome);
        QFETCH(QString, said);
        WarningRig rig;
        // holdAnswers delays the outcome until answer is called, while setOutcome answers during
        // the call.
        if (answerLate)
            rig.service.holdAnswers();
        else
            rig.service.setOutcome(PowerOutcome(outcome));
        rig.open("Reboot", true);
        QCOMPARE(rig.service.calls(), std::vector<std::string> { "Reboot" });
        // The window is already gone before a late answer arrives.
        QVERIFY(rig.warning.window() == nullptr);
        if (answerLate) {
            // Nothing is said before the late answer arrives.
            QVERIFY(rig.status.texts.empty());
            QVERIFY(rig.service.answer(PowerOutcome(outcome)));
        }
        const std::vector<std::string> expected = said.isEmpty()
            ? std::vector<std::string> {}
            : std::vector<std::string> { said.toStdString() };
        // A Started outcome leaves the status line empty, and each failure adds exactly one text.
        QCOMPARE(rig.status.texts, expected);
    }
};

QTEST_MAIN(ShutdownWarningTest)
#include "tst_ShutdownWarning.moc"
