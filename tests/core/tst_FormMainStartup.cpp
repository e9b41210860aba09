#include "FormMainFixture.h"

#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "core/Pages.h"

#include <QRadioButton>
#include <QTest>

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
};

QTEST_MAIN(FormMainStartupTest)
#include "tst_FormMainStartup.moc"
