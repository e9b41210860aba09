/*
 * Drives Startup and FormMain through FormMainRig, where every service is faked, and checks each
 * start-up path: a first run, a later run, a second copy and a settings file that cannot be made.
 * Later tests cover how the window answers the tray icon, its menu, the close box, Exit and closes
 * from the system. One group compares a hidden start, whose loaded settings wait in the page
 * models with no widget built, against a rig whose controls exist. Each test makes its own rig, so
 * nothing carries over between tests.
 */
#include "FormMainFixture.h"

#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/TextBox.h"
#include "core/pages/Pages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace {

// Every value a settings load can set, with values the controls would
// refuse or correct.
void loadEveryValue(const SettingsPages& pages)
{
    pages.startup.setChkStartupAuto(1);
    pages.startup.selectOptStartup(0);
    for (int i = 0; i < 4; ++i)
        pages.shutdown.setTxtShutdown(i, "Ctrl + Alt + " + std::string(1, char('A' + i)));
    pages.shutdown.setChkShutdownWarn(2);
    pages.cd.showCDDrive("/dev/sr1");
    for (int i = 0; i < 3; ++i)
        pages.cd.setTxtCDDrive(i, "Win + " + std::to_string(i + 5));
    pages.cd.setChkAutoPlay(1);
    pages.volume.setTxtVolume(0, "Win + 2");
    pages.volume.setTxtVolume(2, "2.5");
    pages.volume.setComboColors(0, 3);
    // Index 99 lies past any colour list, and index 7 below lies past the two apps, so both rigs
    // must treat them the same way for the read-backs to match.
    pages.volume.setComboColors(1, 99);
    pages.apps.addApp("Editor", "/usr/bin/editor", "Win + E");
    // Commas in the title and path must survive whole; the path is checked later on the built text
    // box.
    pages.apps.addApp("Mail, News", "/opt/mail, news/run", "Win + M");
    pages.apps.selectApp(7);
    // Picking index 1 after the failed 7 leaves "Mail, News" selected, which is the status text
    // the hidden rig shows.
    pages.apps.selectApp(1);
    pages.timer.setTxtTimer(1, "3");
    pages.timer.selectOptTimer(2);
    pages.timer.setTxtTimerAppPath("/usr/bin/alarm");
    pages.cd.setTxtPlayer("/usr/bin/player");
    pages.cd.selectOptPlayVcd(1);
}

// What the loader, the savers and the hotkeys can read back.
std::vector<std::string> readEveryValue(PageModels& models)
{
    // Values are read in a fixed order, so two rigs compare element by element; the status text is
    // included because selecting an app sets it.
    std::vector<std::string> values { std::to_string(models.startup.chkStartupAuto()),
        std::to_string(models.startup.optStartupMinimizeToTray()),
        std::to_string(models.shutdown.chkShutdownWarn()), std::to_string(models.cd.chkAutoPlay()),
        models.cd.cdDrive(), std::to_string(models.cd.cdDriveMissing()),
        std::to_string(models.volume.comboColors(0)), std::to_string(models.volume.comboColors(1)),
        std::to_string(models.apps.appCount()), std::to_string(models.apps.selectedApp()),
        models.apps.selectedApplicationPath(), models.apps.txtAppKey(),
        std::to_string(models.timer.optTimer()), models.timer.txtTimerAppPath(), models.cd.txtPlayer(),
        std::to_string(models.cd.optPlayVcdSystemPlayer()), models.status.text().toStdString() };
    for (int i = 0; i < 4; ++i)
        values.push_back(models.shutdown.txtShutdown(i));
    for (int i = 0; i < 3; ++i) {
        values.push_back(models.cd.txtCDDrive(i));
        values.push_back(models.volume.txtVolume(i));
        values.push_back(models.timer.txtTimer(i));
    }
    for (int n = 0; n < models.apps.appCount(); ++n) {
        values.push_back(models.apps.appTitle(n));
        values.push_back(models.apps.appPath(n));
        values.push_back(models.apps.appKey(n));
    }
    return values;
}

} // namespace

class FormMainStartupTest : public QObject
{
    Q_OBJECT

private slots:
    // There is no settings file yet, so the defaults are written before the load and the window
    // opens with a paced zoom.
    void firstRunWritesDefaultsThenLoadsAndZoomsOpen()
    {
        FormMainRig rig;
        QCOMPARE(rig.startup.start(), Startup::LoadResult::Running);

        QCOMPARE(rig.settings.calls, (std::vector<std::string> { "WriteDefaultSettings", "LoadSettings" }));
        QVERIFY(rig.startup.firstRun());
        QVERIFY(rig.form.isVisible());
        QCOMPARE(rig.pacer.pauses().size(), size_t(20));
        // The show ends 19/40 of the full size off the screen centre.
        QCOMPARE(rig.form.pos(), QPoint(430, 354));
        // 442 × 333 is the full size; from the screen centre (640, 512), 640 − 442 × 19/40 ≈ 430
        // and 512 − 333 × 19/40 ≈ 354 give the position above.
        QCOMPARE(rig.form.size(), QSize(442, 333));
        QVERIFY(rig.tray.shown());
        QVERIFY(rig.messageBox.shown().empty());
    }

    void laterStartsStayHidden()
    {
        FormMainRig rig;
        QCOMPARE(rig.loadExisting(), Startup::LoadResult::Running);

        // The file exists, so only the load runs and the window stays hidden with no zoom pauses.
        QCOMPARE(rig.settings.calls, std::vector<std::string> { "LoadSettings" });
        QVERIFY(!rig.startup.firstRun());
        QVERIFY(!rig.form.isVisible());
        QVERIFY(rig.pacer.pauses().empty());
        QVERIFY(rig.tray.shown());
    }

    // A hidden start builds no control: the settings wait in the record,
    // which answers as the controls would, and the first show hands them
    // over without running any click handler again.
    void aHiddenStartBuildsNoControlsUntilTheWindowIsShown()
    {
        FormMainRig built;
        // This rig asks for a control before its load, so its values go to built controls and
        // serve as the reference for the hidden rig.
        built.form.cmdExit();
        built.settings.onLoad = loadEveryValue;
        built.loadExisting();

        FormMainRig hidden;
        std::vector<bool> autoPlayClicks;
        // Records each autoPlayChanged emission: the load ticks auto play once, and the later
        // hand-over to the controls must add none.
        QObject::connect(&hidden.models.cd, &CdModel::autoPlayChanged,
            [&](bool ticked) { autoPlayClicks.push_back(ticked); });
        hidden.settings.onLoad = loadEveryValue;
        hidden.loadExisting();
        QVERIFY(!hidden.form.controlsBuilt());
        QVERIFY(hidden.form.findChildren<QWidget*>().isEmpty());
        QCOMPARE(autoPlayClicks, std::vector<bool> { true });
        // The selected app's title reaches the status line although no label exists yet.
        QCOMPARE(hidden.form.statusText(), QStringLiteral("Mail, News"));
        QCOMPARE(readEveryValue(hidden.models), readEveryValue(built.models));

        // The first show builds the controls; the read-back must still match the reference, and
        // the emission count must stay at one.
        hidden.form.showWindow(true);
        QVERIFY(hidden.form.controlsBuilt());
        QCOMPARE(readEveryValue(hidden.models), readEveryValue(built.models));
        QCOMPARE(hidden.form.page<AppsPage>().txtAppPath->Text(), QStringLiteral("/opt/mail, news/run"));
        QCOMPARE(hidden.form.page<AppsPage>().comboApp->currentText(), QStringLiteral("Mail, News"));
        QCOMPARE(autoPlayClicks, std::vector<bool> { true });
        QVERIFY(hidden.form.page<CDPage>().chkAutoPlay->isChecked());
        QVERIFY(hidden.form.page<MiscPage>().optPlayVcd[1]->isChecked());
        // The load did not set field 0, so this is what the built text box starts with.
        QCOMPARE(hidden.form.page<TimerPage>().txtTimer[0]->Text(), QStringLiteral("00"));

        // The controls hold the values from now on.
        hidden.models.cd.setChkAutoPlay(0);
        // Once the controls are built, a change to the model ticks the check box and emits once
        // more.
        QCOMPARE(autoPlayClicks, (std::vector<bool> { true, false }));
        QVERIFY(!hidden.form.page<CDPage>().chkAutoPlay->isChecked());
    }

    // Before the controls exist, positions outside a list or an option
    // group are handled as the controls handle them.
    void positionsOutsideTheControlsAreHandledAsTheControlsHandleThem()
    {
        FormMainRig rig;
        // Positions 3 and −1 lie outside the option groups; both throw std::out_of_range and leave
        // the timer with no option, read as −1.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, rig.models.timer.selectOptTimer(3));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, rig.models.cd.selectOptPlayVcd(-1));
        QCOMPARE(rig.models.timer.optTimer(), -1);
        rig.models.apps.addApp("Editor", "/usr/bin/editor", "Win + E");
        rig.models.apps.selectApp(0);
        // With one app, position 1 is outside the list: the selection becomes −1 and the path
        // empty, while the status keeps Editor from the earlier pick.
        rig.models.apps.selectApp(1);
        QCOMPARE(rig.models.apps.selectedApp(), -1);
        QCOMPARE(rig.models.apps.selectedApplicationPath(), std::string());
        QCOMPARE(rig.form.statusText(), QStringLiteral("Editor"));
        QVERIFY(!rig.form.controlsBuilt());
    }

    void layoutIsSetAtLoad()
    {
        FormMainRig rig;
        rig.loadExisting();

        // 442 × 333 pixels are the saved 6630 × 4995 twips at 15 twips to the pixel; the saved
        // height is compared as a double.
        QCOMPARE(rig.form.geometry(), QRect(0, 0, 442, 333));
        QCOMPARE(rig.form.savedWidth(), 6630);
        QCOMPARE(rig.form.savedHeight(), 4995.0);
        QVERIFY(rig.form.FormControl1().onTop());
        QCOMPARE(rig.form.FormControl1().width(), 442);
        QVERIFY(rig.form.windowFlags().testFlag(Qt::FramelessWindowHint));
        for (int i = 0; i < FormMain::pageCount; ++i) {
            QWidget* frame = rig.form.frameMain(i);
            // Every page frame shares one rectangle inside the form and starts hidden on a black
            // background.
            QCOMPARE(frame->geometry(), QRect(112, 66, 325, 241));
            QVERIFY(frame->isHidden());
            QCOMPARE(frame->palette().color(QPalette::Window), QColor(Qt::black));
        }
    }

    void hideTheApplicationMeansNoTrayIcon()
    {
        FormMainRig rig;
        // Startup option 1 is the hide-the-application choice, so no tray icon is shown.
        rig.settings.onLoad = [](const SettingsPages& pages) { pages.startup.selectOptStartup(1); };
        rig.loadExisting();
        QVERIFY(!rig.tray.shown());
    }

    void aSecondCopyEndsBeforeTouchingAnything()
    {
        FormMainRig rig;
        // A fake built with true refuses the claim, as when another copy runs.
        rig.instance = FakeSingleInstance(true);
        QCOMPARE(rig.startup.start(), Startup::LoadResult::AnotherCopy);
        QVERIFY(rig.settings.calls.empty());
        QVERIFY(!rig.form.isVisible());
        QVERIFY(!rig.tray.shown());
        QVERIFY(rig.messageBox.shown().empty());
    }

    void aSettingsFileThatCannotBeCreatedEndsWithTheMessage()
    {
        FormMainRig rig;
        rig.settings.canWrite = false;
        // The defaults cannot be written, so the file is still missing after WriteDefaultSettings;
        // start ends before LoadSettings with one critical message.
        QCOMPARE(rig.startup.start(), Startup::LoadResult::NoSettingsFile);

        QCOMPARE(rig.settings.calls, std::vector<std::string> { "WriteDefaultSettings" });
        QCOMPARE(rig.messageBox.shown().size(), size_t(1));
        QCOMPARE(rig.messageBox.shown()[0].text,
            std::string("Could not create database file. Please check your file write permission."));
        QCOMPARE(rig.messageBox.shown()[0].icon, MessageBox::Icon::Critical);
        QVERIFY(!rig.form.isVisible());
    }

    void onlyALeftButtonReleaseOnTheTrayIconToggles_data()
    {
        QTest::addColumn<int>("mouseMessage");
        // Each row gives a mouse message from the tray icon and whether it toggles the window;
        // only the left-button release does.
        QTest::addColumn<bool>("toggles");
        QTest::newRow("mouse move") << 512 << false;
        QTest::newRow("left down") << 513 << false;
        QTest::newRow("left up") << 514 << true;
        QTest::newRow("left double click") << 515 << false;
        QTest::newRow("right up") << 517 << false;
        QTest::newRow("middle up") << 520 << false;
    }

    void onlyALeftButtonReleaseOnTheTrayIconToggles()
    {
        QFETCH(int, mouseMessage);
        QFETCH(bool, toggles);
        FormMainRig rig;
        rig.loadExisting();
        // A toggling message shows the window and the second click hides it again; the others
        // leave it hidden both times.
        rig.tray.click(mouseMessage);
        QCOMPARE(rig.form.isVisible(), toggles);
        rig.tray.click(mouseMessage);
        QVERIFY(!rig.form.isVisible());
    }

    void aDoubleClickTogglesTwice()
    {
        FormMainRig rig;
        rig.loadExisting();
        // A double click brings two left button releases.
        rig.tray.click(TrayIcon::leftButtonUp);
        rig.tray.click(TrayIcon::leftButtonUp);
        QVERIFY(!rig.form.isVisible());
        // Each toggle is paced 20 times, like the first-run show, so the show and the hide give
        // 40.
        QCOMPARE(rig.pacer.pauses().size(), size_t(40));
    }

    void showAndHideBringTheTrayIconInLineWithTheStartupChoice()
    {
        FormMainRig rig;
        rig.loadExisting();
        QVERIFY(rig.tray.shown());
        rig.form.page<StartupPage>().optStartup[1]->setChecked(true);
        QVERIFY(rig.tray.shown()); // not before the next show or hide
        rig.form.showWindow(true);
        // The show applies the choice made while the window was visible: option 1 removes the
        // icon, and the hide after choosing option 0 brings it back.
        QVERIFY(!rig.tray.shown());
        rig.form.page<StartupPage>().optStartup[0]->setChecked(true);
        rig.form.showWindow(false);
        QVERIFY(rig.tray.shown());
    }

    void theCloseBoxOnlyHides()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        // The form control's close signal hides the window at its full size and leaves both the
        // program and the tray icon running.
        emit rig.form.FormControl1().FormClose();
        QVERIFY(!rig.form.isVisible());
        QCOMPARE(rig.form.size(), QSize(442, 333));
        QCOMPARE(rig.endProgramCalls, 0);
        QVERIFY(rig.tray.shown());
    }

    void exitRemovesTheTrayIconAndEndsTheProgram()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        // Exit, unlike the close box, removes the icon and calls the end-program callback once.
        emit rig.form.cmdExit().Click();
        QVERIFY(!rig.tray.shown());
        QCOMPARE(rig.endProgramCalls, 1);
    }

    void theDispatcherReadsThePagesAsTheyAre()
    {
        FormMainRig rig;
        rig.settings.onLoad = [](const SettingsPages& pages) {
            pages.volume.setTxtVolume(2, "2.5");
            pages.shutdown.setChkShutdownWarn(1);
            // An empty drive path marks the drive missing.
            pages.cd.showCDDrive("");
            pages.apps.addApp("Editor", "/usr/bin/editor", "Win + E");
        };
        rig.loadExisting();
        QCOMPARE(rig.models.volume.txtVolume(2), std::string("2.5"));
        QCOMPARE(rig.models.shutdown.chkShutdownWarn(), 1);
        QVERIFY(rig.models.cd.cdDriveMissing());
        // An app added by the load is not selected yet, so the path stays empty until
        // selectApplication succeeds; position 1 is past the single app and fails.
        QCOMPARE(rig.models.apps.selectedApplicationPath(), std::string());
        QVERIFY(!rig.models.apps.selectApplication(1));
        QVERIFY(rig.models.apps.selectApplication(0));
        QCOMPARE(rig.models.apps.selectedApplicationPath(), std::string("/usr/bin/editor"));
        QCOMPARE(rig.form.statusText(), QStringLiteral("Editor"));
    }

    void aDriveFoundLeavesTheCrossHiddenAndIsKeptForTheCdActions()
    {
        FormMainRig rig;
        QCOMPARE(rig.models.cd.cdDrive(), std::string());
        rig.settings.onLoad = [](const SettingsPages& pages) { pages.cd.showCDDrive("/dev/sr0"); };
        rig.loadExisting();
        QVERIFY(!rig.models.cd.cdDriveMissing());
        QCOMPARE(rig.models.cd.cdDrive(), std::string("/dev/sr0"));
    }

    void theWindowFontResolvesToAMetricCompatibleFace()
    {
        // fonts-liberation2 stands in for Arial, so the twip layout holds.
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        // QFontInfo reports the face actually matched, not the family asked for.
        QCOMPARE(QFontInfo(rig.form.font()).family(), QStringLiteral("Liberation Sans"));
    }

    void anyOtherCloseAlsoEndsTheProgram()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.close(); // as the session ending would
        // A plain close() call removes the icon and ends the program, unlike the close box and the
        // window manager's close.
        QVERIFY(!rig.tray.shown());
        QCOMPARE(rig.endProgramCalls, 1);
    }

    void theTrayMenuShowsOrHidesTheWindowAndExits()
    {
        FormMainRig rig;
        rig.loadExisting();
        QVERIFY(rig.tray.shown());
        using Captions = std::vector<std::string>;
        // The first caption follows the window, Show while hidden and Hide while shown; Exit acts
        // as the Exit button does.
        QCOMPARE(rig.tray.menuCaptions(), (Captions { "Show", "Exit" }));
        rig.tray.choose(0);
        QVERIFY(rig.form.isMainWindowVisible());
        QCOMPARE(rig.tray.menuCaptions(), (Captions { "Hide", "Exit" }));
        rig.tray.choose(0);
        QVERIFY(!rig.form.isMainWindowVisible());
        QCOMPARE(rig.endProgramCalls, 0);
        // As the Exit button: the icon goes and the program ends.
        rig.tray.choose(1);
        QCOMPARE(rig.endProgramCalls, 1);
        QVERIFY(!rig.tray.shown());
    }

    void theWindowManagersCloseHidesAsTheCloseBoxDoes()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        QVERIFY(rig.form.isVisible());
        // As a window manager's close arrives: at the native window, which
        // passes it on to the widget as a spontaneous close.
        QCloseEvent fromSystem;
        // The event goes to the QWindow rather than the widget, so the close takes the native path
        // a window manager's close would.
        QCoreApplication::sendEvent(rig.form.windowHandle(), &fromSystem);
        // The close stays unaccepted, so the widget is hidden rather than closed and the program
        // keeps running.
        QVERIFY(!fromSystem.isAccepted());
        QVERIFY(!rig.form.isMainWindowVisible());
        QCOMPARE(rig.endProgramCalls, 0);
    }
};

QTEST_MAIN(FormMainStartupTest)
#include "tst_FormMainStartup.moc"
