/*
 * Tests that picking a page on the main window shows that page's frame alone, sets the status bar
 * to the page's text and starts or stops the page's timers. Each test builds a FormMainRig, sets
 * any fakes it needs (sound device count, clock, settings hook) and then calls loadExisting. After
 * that it drives the form with pickPage or a tab button's Click signal. Some tests never show the
 * window, so visibility is checked relative to the form rather than on screen.
 */
#include "FormMainFixture.h"

#include "controls/TabButton.h"
#include "controls/TextBox.h"
#include "core/Pictures.h"
#include "core/pages/Pages.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

// A null first pixmap never matches, so a label left without a picture fails even when compared
// with another null pixmap.
bool samePicture(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && a.toImage() == b.toImage();
}

// isVisibleTo(&form) asks whether the frame would show if the form were shown, so the count is
// meaningful in tests that never call showWindow.
int visiblePages(FormMain& form)
{
    int visible = 0;
    for (int i = 0; i < FormMain::pageCount; ++i)
        visible += form.frameMain(i)->isVisibleTo(&form) ? 1 : 0;
    return visible;
}

} // namespace

class PageSwitchingTest : public QObject
{
    Q_OBJECT

private slots:
    void welcomePicturesShowUntilTheFirstPick()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        QCOMPARE(visiblePages(rig.form), 0);
        QVERIFY(rig.form.imgWelcome(0).isVisible());
        QVERIFY(rig.form.imgWelcome(1).isVisible());
        QVERIFY(!rig.form.pages().anyPicked());

        // Emitting the tab button's Click signal makes the pick through the button rather than
        // through pickPage.
        emit rig.form.TabButton1(5).Click();

        QVERIFY(rig.form.pages().anyPicked());
        QCOMPARE(rig.form.pages().current(), 5);
        QCOMPARE(visiblePages(rig.form), 1);
        QWidget* page = rig.form.frameMain(5);
        QVERIFY(page->isVisible());
        // The page lies over both welcome pictures and hides them.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(page->geometry().contains(rig.form.imgWelcome(i).geometry()));
            // Qt keeps a parent's children in stacking order, so a higher index means the page is
            // drawn over the welcome picture.
            QVERIFY(rig.form.children().indexOf(page) > rig.form.children().indexOf(&rig.form.imgWelcome(i)));
        }
        QCOMPARE(rig.form.statusText(), QStringLiteral("Startup settings."));
    }

    // One row for each page index from 0 to 7. The volume page has a second row with no sound
    // device, where the status text reports the missing card instead.
    void everyPageHasItsStatusText_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("soundDevices");
        QTest::addColumn<QString>("status");
        QTest::newRow("volume") << 0 << 1 << "Volume control options.";
        QTest::newRow("volume without sound device")
            << 0 << 0 << "Sound card is not installed in your system.";
        QTest::newRow("shutdown") << 1 << 1 << "Edit shutdown hotkeys.";
        QTest::newRow("app shortcuts") << 2 << 1 << "Add or remove application shortcuts.";
        QTest::newRow("compact disk") << 3 << 1 << "CD ROM options.";
        QTest::newRow("timer") << 4 << 1 << "Timer options.";
        QTest::newRow("startup") << 5 << 1 << "Startup settings.";
        QTest::newRow("miscellaneous") << 6 << 1 << "Miscellaneous options.";
        QTest::newRow("about") << 7 << 1 << "About.";
    }

    void everyPageHasItsStatusText()
    {
        QFETCH(int, page);
        QFETCH(int, soundDevices);
        QFETCH(QString, status);
        FormMainRig rig;
        rig.sound.setCount(soundDevices);
        rig.loadExisting();
        // Reached both as the first pick and from another page.
        rig.form.pickPage(page);
        QCOMPARE(rig.form.statusText(), status);
        // Detours to page 3 when testing page 1 and to page 1 otherwise, so the second pick always
        // arrives from a different page. For example, page 1 is picked, then 3, then 1 again.
        rig.form.pickPage(page == 1 ? 3 : 1);
        rig.form.pickPage(page);
        QCOMPARE(rig.form.statusText(), status);
        QCOMPARE(visiblePages(rig.form), 1);
        QVERIFY(rig.form.frameMain(page)->isVisibleTo(&rig.form));
    }

    // Even with a count of 0 sound devices, every volume box stays enabled after page 0 is picked.
    void withoutSoundDeviceTheVolumePageStaysUsable()
    {
        FormMainRig rig;
        rig.sound.setCount(0);
        rig.loadExisting();
        rig.form.pickPage(0);
        for (TextBox* box : rig.form.page<VolumePage>().txtVolume)
            QVERIFY(box->Enabled());
    }

    // The status text set between the two picks survives the second pick of the same page, so the
    // page text is written only when the page changes.
    void theCurrentTabAgainChangesNothing()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.pickPage(1);
        rig.models.status.setStatus("CD tray is closed.");
        rig.form.pickPage(1);
        QCOMPARE(rig.form.statusText(), QStringLiteral("CD tray is closed."));
        QCOMPARE(rig.form.pages().current(), 1);
        QVERIFY(rig.form.frameMain(1)->isVisibleTo(&rig.form));
    }

    void leavingTheTimerPageStopsItsClock()
    {
        FormMainRig rig;
        // At 13:05:09 the six imgTime labels are expected to read 1 3 0 5 0 9, hours first, two
        // digits per field.
        rig.clock.setTime(QTime(13, 5, 9));
        rig.loadExisting();
        TimerPage& timer = rig.form.page<TimerPage>();
        QVERIFY(!timer.tmrTime.isActive());

        rig.form.pickPage(4);
        QVERIFY(timer.tmrTime.isActive());
        // The time is drawn at once, without waiting for the first tick.
        const int expected[] = { 1, 3, 0, 5, 0, 9 };
        for (int i = 0; i < 6; ++i)
            QVERIFY(samePicture(timer.imgTime[size_t(i)]->pixmap(), Pictures::digit(expected[i], 1)));

        // Leaving for page 5 stops tmrTime. After that, a return at 00:00:00 restarts it and
        // redraws all six digits as 0.
        rig.form.pickPage(5);
        QVERIFY(!timer.tmrTime.isActive());

        rig.clock.setTime(QTime(0, 0, 0));
        rig.form.pickPage(4);
        QVERIFY(timer.tmrTime.isActive());
        for (int i = 0; i < 6; ++i)
            QVERIFY(samePicture(timer.imgTime[size_t(i)]->pixmap(), Pictures::digit(0, 1)));
    }

    void theAboutPageShowsTheUptimeAndTheBanner()
    {
        FormMainRig rig;
        // 1 day, 2 hours and 3 minutes in milliseconds, plus 4 s: 1563 min × 60000 + 4000 =
        // 93,784,000 ms. The uptime labels show this as days, hours, minutes and seconds, two
        // digits each: 01 02 03 04. The unsigned literals keep the arithmetic unsigned.
        rig.clock.setTickCount(((1u * 24 + 2) * 60 + 3) * 60000u + 4000u);
        rig.loadExisting();
        AboutPage& about = rig.form.page<AboutPage>();
        rig.form.pickPage(7);
        QVERIFY(about.tmrWindowsRunning.isActive());
        const int expected[] = { 0, 1, 0, 2, 0, 3, 0, 4 };
        for (int i = 0; i < 8; ++i)
            QVERIFY(
                samePicture(about.imgWindowsRunning[size_t(i)]->pixmap(), Pictures::digit(expected[i], 1)));
        // The About page's first banner is the same picture as the second welcome picture.
        QVERIFY(samePicture(about.imgAbout[0]->pixmap(), rig.form.imgWelcome(1).pixmap()));

        rig.form.pickPage(0);
        QVERIFY(!about.tmrWindowsRunning.isActive());
    }

    // After page 6 is picked, the Misc page's player picture must equal the Timer page's
    // application picture.
    void theMiscellaneousPageTakesTheApplicationPicture()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.pickPage(6);
        QVERIFY(samePicture(rig.form.page<MiscPage>().imgPlayer->pixmap(),
            rig.form.page<TimerPage>().imgTimerAppPath->pixmap()));
    }

    // The three applications are added during loading. After loading, nothing is selected; picking
    // page 2 then selects index 2, the last one added, and fills its path and hotkey boxes.
    void appShortcutsSelectsTheLastApplication()
    {
        FormMainRig rig;
        rig.settings.onLoad = [](const SettingsPages& pages) {
            pages.apps.addApp("Editor", "/usr/bin/editor", "Win + E");
            pages.apps.addApp("Terminal", "/usr/bin/terminal", "Win + T");
            pages.apps.addApp("Browser", "/usr/bin/browser", "Win + B");
        };
        rig.loadExisting();
        AppsPage& apps = rig.form.page<AppsPage>();
        QCOMPARE(apps.comboApp->currentIndex(), -1); // nothing selected after load

        rig.form.pickPage(2);
        QCOMPARE(apps.comboApp->currentIndex(), 2);
        QCOMPARE(apps.txtAppPath->Text(), QStringLiteral("/usr/bin/browser"));
        QCOMPARE(apps.txtAppKey->Text(), QStringLiteral("Win + B"));
        // The page text replaces the title that the selection put there.
        QCOMPARE(rig.form.statusText(), QStringLiteral("Add or remove application shortcuts."));
    }

    // With no applications the index stays at -1, and the status still shows the page text.
    void appShortcutsWithNoApplicationSelectsNothing()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.pickPage(2);
        QCOMPARE(rig.form.page<AppsPage>().comboApp->currentIndex(), -1);
        QCOMPARE(rig.form.statusText(), QStringLiteral("Add or remove application shortcuts."));
    }

    // The page picked before the window is hidden is still current and shown after the window is
    // shown again.
    void hidingAndShowingKeepsThePage()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        rig.form.pickPage(3);
        rig.form.showWindow(false);
        rig.form.showWindow(true);
        QCOMPARE(rig.form.pages().current(), 3);
        QVERIFY(rig.form.frameMain(3)->isVisible());
    }
};

QTEST_MAIN(PageSwitchingTest)
#include "tst_PageSwitching.moc"
