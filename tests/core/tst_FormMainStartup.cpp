#include "FormMainFixture.h"

#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/TextBox.h"
#include "core/Pages.h"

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
void loadEveryValue(SettingsPages& pages)
{
    pages.setChkStartupAuto(1);
    pages.selectOptStartup(0);
    for (int i = 0; i < 4; ++i)
        pages.setTxtShutdown(i, "Ctrl + Alt + " + std::string(1, char('A' + i)));
    pages.setChkShutdownWarn(2);
    pages.showCDDrive("/dev/sr1");
    for (int i = 0; i < 3; ++i)
        pages.setTxtCDDrive(i, "Win + " + std::to_string(i + 5));
    pages.setChkAutoPlay(1);
    pages.setTxtVolume(0, "Win + 2");
    pages.setTxtVolume(2, "2.5");
    pages.setComboColors(0, 3);
    pages.setComboColors(1, 99);
    pages.addApp("Editor", "/usr/bin/editor", "Win + E");
    pages.addApp("Mail, News", "/opt/mail, news/run", "Win + M");
    pages.selectApp(7);
    pages.selectApp(1);
    pages.setTxtTimer(1, "3");
    pages.selectOptTimer(2);
    pages.setTxtTimerAppPath("/usr/bin/alarm");
    pages.setTxtPlayer("/usr/bin/player");
    pages.selectOptPlayVcd(1);
}

// What the loader, the savers and the hotkeys can read back.
std::vector<std::string> readEveryValue(FormMain& form)
{
    std::vector<std::string> values { std::to_string(form.chkStartupAuto()),
        std::to_string(form.optStartupMinimizeToTray()), std::to_string(form.chkShutdownWarn()),
        std::to_string(form.chkAutoPlay()), form.cdDrive(), std::to_string(form.cdDriveMissing()),
        std::to_string(form.comboColors(0)), std::to_string(form.comboColors(1)),
        std::to_string(form.appCount()), std::to_string(form.selectedApp()), form.selectedApplicationPath(),
        form.txtAppKey(), std::to_string(form.optTimer()), form.txtTimerAppPath(), form.txtPlayer(),
        std::to_string(form.optPlayVcdSystemPlayer()), form.statusText().toStdString() };
    for (int i = 0; i < 4; ++i)
        values.push_back(form.txtShutdown(i));
    for (int i = 0; i < 3; ++i) {
        values.push_back(form.txtCDDrive(i));
        values.push_back(form.txtVolume(i));
        values.push_back(form.txtTimer(i));
    }
    for (int n = 0; n < form.appCount(); ++n) {
        values.push_back(form.appTitle(n));
        values.push_back(form.appPath(n));
        values.push_back(form.appKey(n));
    }
    return values;
}

} // namespace

class FormMainStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRunWritesDefaultsThenLoadsAndZoomsOpen()
    {
        FormMainRig rig;
        QCOMPARE(rig.form.Form_Load(), FormMain::LoadResult::Running);

        QCOMPARE(rig.settings.calls, (std::vector<std::string> { "WriteDefaultSettings", "LoadSettings" }));
        QVERIFY(rig.form.firstRun());
        QVERIFY(rig.form.isVisible());
        QCOMPARE(rig.pacer.pauses().size(), size_t(20));
        // The show ends 19/40 of the full size off the screen centre.
        QCOMPARE(rig.form.pos(), QPoint(430, 354));
        QCOMPARE(rig.form.size(), QSize(442, 333));
        QVERIFY(rig.tray.shown());
        QVERIFY(rig.messageBox.shown().empty());
    }

    void laterStartsStayHidden()
    {
        FormMainRig rig;
        QCOMPARE(rig.loadExisting(), FormMain::LoadResult::Running);

        QCOMPARE(rig.settings.calls, std::vector<std::string> { "LoadSettings" });
        QVERIFY(!rig.form.firstRun());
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
        built.form.cmdExit();
        built.settings.onLoad = loadEveryValue;
        built.loadExisting();

        FormMainRig hidden;
        std::vector<bool> autoPlayClicks;
        hidden.form.setChkAutoPlayHandler([&](bool ticked) { autoPlayClicks.push_back(ticked); });
        hidden.settings.onLoad = loadEveryValue;
        hidden.loadExisting();
        QVERIFY(!hidden.form.controlsBuilt());
        QVERIFY(hidden.form.findChildren<QWidget*>().isEmpty());
        QCOMPARE(autoPlayClicks, std::vector<bool> { true });
        QCOMPARE(hidden.form.statusText(), QStringLiteral("Mail, News"));
        QCOMPARE(readEveryValue(hidden.form), readEveryValue(built.form));

        hidden.form.ShowMainWindow(true);
        QVERIFY(hidden.form.controlsBuilt());
        QCOMPARE(readEveryValue(hidden.form), readEveryValue(built.form));
        QCOMPARE(hidden.form.appsPage().txtAppPath->Text(), QStringLiteral("/opt/mail, news/run"));
        QCOMPARE(hidden.form.appsPage().comboApp->currentText(), QStringLiteral("Mail, News"));
        QCOMPARE(autoPlayClicks, std::vector<bool> { true });
        QVERIFY(hidden.form.cdPage().chkAutoPlay->isChecked());
        QVERIFY(hidden.form.miscPage().optPlayVcd[1]->isChecked());
        QCOMPARE(hidden.form.timerPage().txtTimer[0]->Text(), QStringLiteral("00"));

        // The controls hold the values from now on.
        hidden.form.setChkAutoPlay(0);
        QCOMPARE(autoPlayClicks, (std::vector<bool> { true, false }));
        QVERIFY(!hidden.form.cdPage().chkAutoPlay->isChecked());
    }

    // Before the controls exist, positions outside a list or an option
    // group are handled as the controls handle them.
    void positionsOutsideTheControlsAreHandledAsTheControlsHandleThem()
    {
        FormMainRig rig;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, rig.form.selectOptTimer(3));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, rig.form.selectOptPlayVcd(-1));
        QCOMPARE(rig.form.optTimer(), -1);
        rig.form.addApp("Editor", "/usr/bin/editor", "Win + E");
        rig.form.selectApp(0);
        rig.form.selectApp(1);
        QCOMPARE(rig.form.selectedApp(), -1);
        QCOMPARE(rig.form.selectedApplicationPath(), std::string());
        QCOMPARE(rig.form.statusText(), QStringLiteral("Editor"));
        QVERIFY(!rig.form.controlsBuilt());
    }

    void layoutIsSetAtLoad()
    {
        FormMainRig rig;
        rig.loadExisting();

        QCOMPARE(rig.form.geometry(), QRect(0, 0, 442, 333));
        QCOMPARE(rig.form.savedWidth(), 6630);
        QCOMPARE(rig.form.savedHeight(), 4995.0);
        QVERIFY(rig.form.FormControl1().onTop());
        QCOMPARE(rig.form.FormControl1().width(), 442);
        QVERIFY(rig.form.windowFlags().testFlag(Qt::FramelessWindowHint));
        for (int i = 0; i < FormMain::pageCount; ++i) {
            QWidget* frame = rig.form.frameMain(i);
            QCOMPARE(frame->geometry(), QRect(112, 66, 325, 241));
            QVERIFY(frame->isHidden());
            QCOMPARE(frame->palette().color(QPalette::Window), QColor(Qt::black));
        }
    }

    void hideTheApplicationMeansNoTrayIcon()
    {
        FormMainRig rig;
        rig.settings.onLoad = [](SettingsPages& pages) { pages.selectOptStartup(1); };
        rig.loadExisting();
        QVERIFY(!rig.tray.shown());
    }

    void aSecondCopyEndsBeforeTouchingAnything()
    {
        FormMainRig rig;
        rig.instance = FakeSingleInstance(true);
        QCOMPARE(rig.form.Form_Load(), FormMain::LoadResult::AnotherCopy);
        QVERIFY(rig.settings.calls.empty());
        QVERIFY(!rig.form.isVisible());
        QVERIFY(!rig.tray.shown());
        QVERIFY(rig.messageBox.shown().empty());
    }

    void aSettingsFileThatCannotBeCreatedEndsWithTheMessage()
    {
        FormMainRig rig;
        rig.settings.canWrite = false;
        QCOMPARE(rig.form.Form_Load(), FormMain::LoadResult::NoSettingsFile);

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
        QCOMPARE(rig.pacer.pauses().size(), size_t(40));
    }

    void showAndHideBringTheTrayIconInLineWithTheStartupChoice()
    {
        FormMainRig rig;
        rig.loadExisting();
        QVERIFY(rig.tray.shown());
        rig.form.startupPage().optStartup[1]->setChecked(true);
        QVERIFY(rig.tray.shown()); // not before the next show or hide
        rig.form.ShowMainWindow(true);
        QVERIFY(!rig.tray.shown());
        rig.form.startupPage().optStartup[0]->setChecked(true);
        rig.form.ShowMainWindow(false);
        QVERIFY(rig.tray.shown());
    }

    void theCloseBoxOnlyHides()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.ShowMainWindow(true);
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
        rig.form.ShowMainWindow(true);
        emit rig.form.cmdExit().Click();
        QVERIFY(!rig.tray.shown());
        QCOMPARE(rig.endProgramCalls, 1);
    }

    void theDispatcherReadsThePagesAsTheyAre()
    {
        FormMainRig rig;
        rig.settings.onLoad = [](SettingsPages& pages) {
            pages.setTxtVolume(2, "2.5");
            pages.setChkShutdownWarn(1);
            pages.showCDDrive("");
            pages.addApp("Editor", "/usr/bin/editor", "Win + E");
        };
        rig.loadExisting();
        QCOMPARE(rig.form.volumeStepText(), std::string("2.5"));
        QCOMPARE(rig.form.shutdownWarnValue(), 1);
        QVERIFY(rig.form.cdDriveMissing());
        QCOMPARE(rig.form.selectedApplicationPath(), std::string());
        QVERIFY(!rig.form.selectApplication(1));
        QVERIFY(rig.form.selectApplication(0));
        QCOMPARE(rig.form.selectedApplicationPath(), std::string("/usr/bin/editor"));
        QCOMPARE(rig.form.statusText(), QStringLiteral("Editor"));
    }

    void aDriveFoundLeavesTheCrossHiddenAndIsKeptForTheCdActions()
    {
        FormMainRig rig;
        QCOMPARE(rig.form.cdDrive(), std::string());
        rig.settings.onLoad = [](SettingsPages& pages) { pages.showCDDrive("/dev/sr0"); };
        rig.loadExisting();
        QVERIFY(!rig.form.cdDriveMissing());
        QCOMPARE(rig.form.cdDrive(), std::string("/dev/sr0"));
    }

    void theWindowFontResolvesToAMetricCompatibleFace()
    {
        // fonts-liberation2 stands in for Arial, so the twip layout holds.
        FormMainRig rig;
        rig.loadExisting();
        rig.form.ShowMainWindow(true);
        QCOMPARE(QFontInfo(rig.form.font()).family(), QStringLiteral("Liberation Sans"));
    }

    void anyOtherCloseAlsoEndsTheProgram()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.close(); // as the session ending would
        QVERIFY(!rig.tray.shown());
        QCOMPARE(rig.endProgramCalls, 1);
    }

    void theTrayMenuShowsOrHidesTheWindowAndExits()
    {
        FormMainRig rig;
        rig.loadExisting();
        QVERIFY(rig.tray.shown());
        using Captions = std::vector<std::string>;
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
        rig.form.ShowMainWindow(true);
        QVERIFY(rig.form.isVisible());
        // As a window manager's close arrives: at the native window, which
        // passes it on to the widget as a spontaneous close.
        QCloseEvent fromSystem;
        QCoreApplication::sendEvent(rig.form.windowHandle(), &fromSystem);
        QVERIFY(!fromSystem.isAccepted());
        QVERIFY(!rig.form.isMainWindowVisible());
        QCOMPARE(rig.endProgramCalls, 0);
    }
};

QTEST_MAIN(FormMainStartupTest)
#include "tst_FormMainStartup.moc"
