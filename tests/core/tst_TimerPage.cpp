/*
 * Tests the main window's Timer page wired to a real ScheduledTimer and SettingsSaver, which write
 * an INI file in a temporary directory. Arming checks the time and zero-pads the boxes, saves only
 * the [Timer] section, locks the input boxes and schedules a check. Disarming unlocks the boxes
 * without saving. A fake clock drives the firing time and the delays of the page clocks. NoActions
 * stands in for both the shutdown warning and the program starter and counts their calls.
 */
#include "FormMainFixture.h"

#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/pages/Pages.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformFactory.h"
#include "platform/fake/FakeAutostart.h"
#include "platform/fake/FakeConfigDirectory.h"
#include "platform/fake/FakeFileChooser.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsSaver.h"
#include "timer/ScheduledTimer.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Neither a warning window nor a program start is wanted here.
class NoActions final : public ShutdownWarning, public ProgramStarter
{
public:
    // Counts the warning's open calls in loads; theTimerFiresFromItsOwnTick expects one.
    void open(PowerAction, bool) override { ++loads; }
    void startProgram(const std::string&) override { ++starts; }
    int loads = 0;
    int starts = 0;
};

// The main window's Timer page with the real settings saver on a file in a
// temporary directory, and the scheduled timer wired as the program wires it.
struct TimerPageRig
{
    // Runs after every member is built. The form is loaded first, and only then is the page
    // connected to the timer.
    TimerPageRig()
    {
        form.loadExisting();
        form.form.page<TimerPage>().connectTimer(timer);
    }

    // Returns an empty string when the file cannot be opened, which
    // anInvalidTimeLeavesThePageAsItWas uses to check that nothing was saved.
    QString fileText() const
    {
        QFile file(QString::fromStdString(settingsFile.path()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Declaration order matters: later members use form.messageBox, form.models and form.clock,
    // dir feeds directory, files feeds store, and settingsFile feeds saver.
    FormMainRig form;
    QTemporaryDir dir;
    FakeConfigDirectory directory { dir.path().toStdString() };
    std::unique_ptr<AtomicFile> files = createPlatformFactory()->createAtomicFile();
    IniStore store { *files };
    SettingsFile settingsFile { directory, store, form.messageBox };
    FakeAutostart autostart;
    SettingsSaver saver { settingsFile, form.models.all(), autostart, form.messageBox };
    NoActions actions;
    FakeFileChooser chooser;
    // actions is passed twice, once as the warning and once as the program starter. The last
    // service saves only the Timer section and is called whenever the timer uses it.
    ScheduledTimer timer { ScheduledTimer::Services { form.models.timer, form.models.status, form.clock,
        actions, actions, chooser, [this] { saver.SaveTimerSettings(); } } };
};

// True only when the application path box and every time box are enabled.
bool boxesEnabled(TimerPage& page)
{
    bool enabled = page.txtTimerAppPath->Enabled();
    for (TextBox* box : page.txtTimer)
        enabled = enabled && box->Enabled();
    return enabled;
}

} // namespace

class TimerPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Boxes holding 7, 5 and 0 become 07, 05 and 00. The file stores them joined as 070500,
    // followed by option 1 and the path.
    void armingPadsTheBoxesSavesTheSectionAndLocksThePage()
    {
        TimerPageRig rig;
        TimerPage& page = rig.form.form.page<TimerPage>();
        rig.form.models.timer.setTxtTimer(0, "7");
        rig.form.models.timer.setTxtTimer(1, "5");
        rig.form.models.timer.setTxtTimer(2, "0");
        rig.form.models.timer.selectOptTimer(1);
        rig.form.models.timer.setTxtTimerAppPath("/usr/bin/editor");

        emit page.cmdTimer->Click();

        QCOMPARE(page.txtTimer[0]->Text(), QStringLiteral("07"));
        QCOMPARE(page.txtTimer[1]->Text(), QStringLiteral("05"));
        QCOMPARE(page.txtTimer[2]->Text(), QStringLiteral("00"));
        QCOMPARE(rig.fileText(), QStringLiteral("[Timer]\n0=070500\n1=1\n2=/usr/bin/editor\n"));
        QVERIFY(!boxesEnabled(page));
        QCOMPARE(page.cmdTimer->Caption(), QStringLiteral("Disable Timer"));
        QCOMPARE(rig.form.form.statusText(), QStringLiteral("Timer is enabled"));
        QVERIFY(rig.timer.nextCheckIn());
        // The option buttons stay usable while armed.
        QVERIFY(page.optTimer[0]->isEnabled());

        // Disarming saves nothing.
        rig.form.models.timer.setTxtTimerAppPath("/usr/bin/other");
        // The path is changed just before disarming, and the file still holds /usr/bin/editor, so
        // disarming writes nothing.
        emit page.cmdTimer->Click();
        QVERIFY(boxesEnabled(page));
        QCOMPARE(page.cmdTimer->Caption(), QStringLiteral("Enable Timer"));
        QCOMPARE(rig.form.form.statusText(), QStringLiteral("Timer is disabled"));
        QVERIFY(!rig.timer.nextCheckIn());
        QCOMPARE(rig.fileText(), QStringLiteral("[Timer]\n0=070500\n1=1\n2=/usr/bin/editor\n"));
    }

    void anInvalidTimeLeavesThePageAsItWas()
    {
        TimerPageRig rig;
        TimerPage& page = rig.form.form.page<TimerPage>();
        // Hour 24 is out of range, so arming is refused.
        rig.form.models.timer.setTxtTimer(0, "24");
        emit page.cmdTimer->Click();
        QCOMPARE(rig.form.form.statusText(), QStringLiteral("Invalid timer time, please try again."));
        QVERIFY(boxesEnabled(page));
        QCOMPARE(page.cmdTimer->Caption(), QStringLiteral("Enable Timer"));
        QVERIFY(!rig.timer.nextCheckIn());
        // Nothing was saved, so the file does not exist and fileText returns empty.
        QVERIFY(rig.fileText().isEmpty());
    }

    void theTimerFiresFromItsOwnTick()
    {
        TimerPageRig rig;
        TimerPage& page = rig.form.form.page<TimerPage>();
        // At 08:59:59.990 the 09:00:00 target is 10 ms away, so the next check is due within 15
        // ms. value_or(1000) makes an empty optional fail.
        rig.form.clock.setTime(QTime(8, 59, 59, 990));
        rig.form.models.timer.setTxtTimer(0, "09");
        rig.form.models.timer.selectOptTimer(0);
        emit page.cmdTimer->Click();
        QVERIFY(rig.timer.nextCheckIn().value_or(1000) <= 15);

        // Advancing 15 ms passes 09:00. QTRY_COMPARE spins the event loop until the timer's own
        // tick opens the warning, and the timer then disarms itself.
        rig.form.clock.advance(15);
        QTRY_COMPARE(rig.actions.loads, 1);
        QVERIFY(!rig.timer.nextCheckIn());
        QCOMPARE(page.cmdTimer->Caption(), QStringLiteral("Enable Timer"));
    }

    // The button holds the focus while the file dialog runs; the picked
    // file becomes the application to open.
    void thePathBoxPicksTheApplication()
    {
        TimerPageRig rig;
        TimerPage& page = rig.form.form.page<TimerPage>();
        // The answer is scripted before the focus event, and the chooser hands it out on the first
        // request.
        rig.chooser.answer("/home/user/notes.txt");
        emit page.txtTimerAppPath->FocusGained();
        QCOMPARE(rig.chooser.requests().size(), size_t(1));
        QCOMPARE(page.txtTimerAppPath->Text(), QStringLiteral("/home/user/notes.txt"));
        QCOMPARE(rig.form.models.timer.txtTimerAppPath(), std::string("/home/user/notes.txt"));
    }

    // At 13:05:09.250 the next second is 750 ms away, so tmrTime's delay must fall between 700 and
    // 760 ms. A tick count of 4990 puts the next whole second of uptime 10 ms away, so its delay
    // must be between 0 and 20 ms.
    void theClocksTickJustAfterTheirNextSecond()
    {
        FormMainRig rig;
        rig.clock.setTime(QTime(13, 5, 9, 250));
        rig.clock.setTickCount(4990);
        rig.loadExisting();

        rig.form.pickPage(4);
        const int clockDelay = rig.form.page<TimerPage>().tmrTime.remainingTime();
        QVERIFY2(clockDelay > 700 && clockDelay <= 760, qPrintable(QString::number(clockDelay)));

        rig.form.pickPage(7);
        const int uptimeDelay = rig.form.page<AboutPage>().tmrWindowsRunning.remainingTime();
        QVERIFY2(uptimeDelay >= 0 && uptimeDelay <= 20, qPrintable(QString::number(uptimeDelay)));
    }
};

QTEST_MAIN(TimerPageTest)
#include "tst_TimerPage.moc"
