/*
 * Qt Test checks of the volume window. For a mixer level the controller shows one bar per step and
 * colours them from two chosen colour lists. It cuts the window's mask to exactly those bars and
 * unloads the window when a single-shot timer fires. Each test builds a Fixture that wires fake
 * mixer, screen and window hints into a VolumeControl and a VolumeDisplayController, sets a level
 * and plays a hotkey. Results come from the controller's window, which is null once unloaded.
 */
#include "platform/fake/FakeMixer.h"
#include "platform/fake/FakePointerScreen.h"
#include "platform/fake/FakeWindowHints.h"
#include "tests/controls/RecordingStatusFixture.h"
#include "volume/VolumeControl.h"
#include "volume/VolumeDisplayController.h"
#include "volume/VolumeModel.h"
#include "volume/formVolumeControl.h"

#include <QRegion>
#include <QtTest>

#include <memory>

// The volume display over a fake mixer: its bars, their colours, the window
// region cut to them and the hide timer.
class VolumeDisplayTest : public QObject
{
    Q_OBJECT

private:
    // The values used match positions in colourNames(): 2 is Red and 3 Green. Further down, 0
    // gives Yellow and 6 Dark Grey.
    static constexpr int green = 3;
    static constexpr int red = 2;
    // The two colour lists
    static constexpr int inRange = 0;
    static constexpr int outOfRange = 1;

    // Members are built in declaration order, so the mixer, status, screen and hints exist before
    // the VolumeControl and controller they are given to.
    struct Fixture
    {
        VolumeModel colours;
        FakeMixer mixer;
        RecordingStatus status;
        VolumeControl volume { mixer, status };
        FakePointerScreen screen;
        FakeWindowHints hints;
        VolumeDisplayController display { volume, colours, screen, hints };

        explicit Fixture(QRect screenGeometry = QRect(0, 0, 800, 600))
            : screen(screenGeometry)
        {
            // Bars up to 16 take the in-range colour and later bars the out-of-range one, as
            // barsForLevel checks.
            colours.setComboColors(inRange, green);
            colours.setComboColors(outOfRange, red);
        }
        void setLevel(int level)
        {
            const std::uint32_t channel = VolumeControl::channelFromPercent(level);
            mixer.setWord(channel | (channel << 16));
        }
        // One volume hotkey as the dispatcher serves it, after the step.
        void hotkey()
        {
            // The window must be shown first, because a rebuild without a window does nothing. The
            // hide timer is restarted last.
            display.showDisplay();
            display.prcVolumeChanged();
            display.restartHideTimer();
        }
        const std::vector<formVolumeControl::ShownBar>& bars() const { return display.form()->bars(); }
        QRegion barRegion() const
        {
            QRegion region;
            for (const formVolumeControl::ShownBar& bar : bars())
                region += bar.rect;
            return region;
        }
    };

private slots:
    void barsForLevel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("top");
        // This is the VolumeBars table again, now checked through the window: pitch 35 and top 467
        // on 800 by 600, and pitch 56 and top 891 on 1280 by 1024.
        for (const QSize screen : { QSize(800, 600), QSize(1280, 1024) }) {
            const int pitch = screen.width() == 800 ? 35 : 56;
            const int top = screen.width() == 800 ? 467 : 891;
            for (const auto& [level, count] :
                { std::pair { 0, 1 }, { 2, 1 }, { 3, 2 }, { 82, 17 }, { 83, 18 }, { 100, 21 } }) {
                QTest::addRow("%d wide, level %d", screen.width(), level)
                    << screen.width() << screen.height() << level << count << pitch << top;
            }
        }
    }

    void barsForLevel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, level);
        QFETCH(int, count);
        QFETCH(int, pitch);
        QFETCH(int, top);
        Fixture f(QRect(0, 0, width, height));
        f.setLevel(level);
        f.hotkey();
        QVERIFY(f.display.form());
        QCOMPARE(f.display.form()->geometry(), QRect(0, 0, width, height));
        QCOMPARE(int(f.bars().size()), count);
        for (int i = 0; i < count; ++i) {
            const formVolumeControl::ShownBar& bar = f.bars()[size_t(i)];
            QCOMPARE(bar.rect, QRect(40 + i * pitch, top, 15, 57));
            QCOMPARE(bar.colour, i <= 16 ? QColor(0, 255, 0) : QColor(255, 0, 0));
        }
        // The mask is the union of the bar rectangles. Bars 15 wide at a pitch of 35 or more never
        // touch, so the region keeps one rectangle per bar.
        QCOMPARE(f.display.form()->mask(), f.barRegion());
        QCOMPARE(f.display.form()->mask().rectCount(), count);
    }

    void barsArePaintedInTheirColours()
    {
        Fixture f;
        f.colours.setComboColors(outOfRange, 0);
        f.setLevel(100);
        f.hotkey();
        // The window is rendered into an image, and the centre pixel of each bar must show its
        // colour. With out-of-range set to 0, bar 17 comes out Yellow.
        const QImage image = f.display.form()->grab().toImage();
        for (const formVolumeControl::ShownBar& bar : f.bars())
            QCOMPARE(image.pixelColor(bar.rect.center()), bar.colour);
        QCOMPARE(f.bars()[17].colour, QColor(255, 255, 0));
    }

    void fallingLevelRemovesBarsAndShrinksTheRegion()
    {
        Fixture f;
        f.setLevel(100);
        f.hotkey();
        QCOMPARE(f.bars().size(), size_t(21));
        const QRegion full = f.display.form()->mask();
        f.setLevel(50);
        f.hotkey();
        QCOMPARE(f.bars().size(), size_t(11));
        QCOMPARE(f.bars().back().rect, QRect(40 + 10 * 35, 467, 15, 57));
        const QRegion half = f.display.form()->mask();
        QCOMPARE(half, f.barRegion());
        // Going from 21 bars to 11 must shrink the mask and not only the painting, so bars 11 and
        // 20 must fall outside it.
        QVERIFY(full.contains(half.boundingRect()));
        QVERIFY(!half.intersects(QRect(40 + 11 * 35, 467, 15, 57)));
        QVERIFY(!half.intersects(QRect(40 + 20 * 35, 467, 15, 57)));
    }

    void withoutADeviceOnlyBarZeroShows()
    {
        Fixture f;
        f.setLevel(80);
        f.mixer.setDevice(false);
        f.hotkey();
        // Without a device the level reads 0, so the 80 set above shows only bar zero.
        QCOMPARE(f.bars().size(), size_t(1));
        QCOMPARE(f.bars()[0].rect, QRect(40, 467, 15, 57));
    }

    void barZeroKeepsTheColourItWasLoadedWith()
    {
        Fixture f;
        f.setLevel(20);
        f.hotkey();
        f.colours.setComboColors(inRange, 6); // Dark Grey
        f.hotkey();
        QCOMPARE(f.bars()[0].colour, QColor(0, 255, 0));
        QCOMPARE(f.bars()[1].colour, QColor(72, 72, 72));
        // Bar 1 takes the new colour at once but bar zero does not. Bar zero turns Dark Grey only
        // once an interval of 0 has let the timer unload the window and the next hotkey loads it
        // again.
        f.display.tmrHideForm().setInterval(0);
        QTRY_VERIFY(!f.display.form());
        f.hotkey();
        QCOMPARE(f.bars()[0].colour, QColor(72, 72, 72));
    }

    void noColourChosenGivesBlackBars()
    {
        Fixture f;
        f.colours.setComboColors(inRange, -1);
        f.setLevel(10);
        f.hotkey();
        QCOMPARE(f.bars()[0].colour, QColor(Qt::black));
        QCOMPARE(f.bars()[2].colour, QColor(Qt::black));
    }

    void appearsOnThePointersScreen()
    {
        Fixture f(QRect(1280, 0, 800, 600));
        f.setLevel(10);
        f.hotkey();
        QCOMPARE(f.display.form()->geometry(), QRect(1280, 0, 800, 600));
        // Bar rectangles stay relative to the window even when the window sits at x 1280, so bar 2
        // is still at 110.
        QCOMPARE(f.bars()[2].rect, QRect(40 + 2 * 35, 467, 15, 57));
    }

    void rebuildingBeforeLoadingDoesNothing()
    {
        Fixture f;
        f.display.prcVolumeChanged();
        QVERIFY(!f.display.form());
    }

    // Whether the focus really stays put is a matter of the X server; the
    // end-to-end test checks it. Here: what the window asks for.
    void windowIsTopmostWithoutTaskbarEntryOrFocus()
    {
        Fixture f;
        f.setLevel(50);
        f.hotkey();
        const formVolumeControl* form = f.display.form();
        QCOMPARE(form->windowTitle(), QStringLiteral("Volume Control"));
        QVERIFY(form->isVisible());
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QCOMPARE(form->windowType(), Qt::Tool);
        QVERIFY(form->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(form->focusPolicy(), Qt::NoFocus);
        // Off the pager too, and a size the window manager cannot change.
        QCOMPARE(f.hints.windows.size(), size_t(1));
        QCOMPARE(form->minimumSize(), form->maximumSize());
    }

    void hideTimerRestartsAtEachHotkeyAndUnloadsTheWindow()
    {
        Fixture f;
        QTimer& timer = f.display.tmrHideForm();
        QVERIFY(!timer.isActive());
        f.setLevel(30);
        f.hotkey();
        QVERIFY(timer.isActive());
        QVERIFY(timer.isSingleShot());
        QCOMPARE(timer.interval(), 1300);
        // A coarse timer may run up to 5 % long.
        QTest::qWait(600);
        // After 600 of the 1300 ms the timer has run down. A hotkey restarts it from the full
        // interval, so more than 1100 ms remain.
        QVERIFY(timer.remainingTime() <= 1000);
        f.hotkey();
        QVERIFY(timer.remainingTime() > 1100);
        QVERIFY(f.display.form());
        timer.setInterval(0);
        // With an interval of 0 the timer fires on the next pass of the event loop. QTRY_VERIFY
        // keeps the loop running until the window is unloaded.
        timer.start();
        QTRY_VERIFY(!f.display.form());
        QVERIFY(!timer.isActive());
    }
};

// The test class is declared in this .cpp, so its moc output is included right after main().
QTEST_MAIN(VolumeDisplayTest)
#include "tst_VolumeDisplay.moc"
