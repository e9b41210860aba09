#include "controls/ZoomAnimation.h"
#include "platform/fake/FakePacer.h"
#include "platform/fake/FakeScreenSize.h"

#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// 6630 x 5000 twips is 442 x 333 pixels; the kept height is 333 x 15.
constexpr int fullWidth = 6630;
constexpr double fullHeight = 4995;
const QSize fullPixels(442, 333);
const QSize screen(1280, 1024);

struct Frame
{
    QRect geometry;
    bool visible;
};

// A frameless window with a pacer that snapshots it at every pause.
struct Rig
{
    QWidget window { nullptr, Qt::FramelessWindowHint };
    FakeScreenSize screenSize { screen };
    FakePacer pacer;
    std::vector<Frame> frames;
    int hookCalls = 0;

    explicit Rig(ZoomAnimation::Params params = ZoomAnimation::mainWindow)
        : zoom(window, fullWidth, fullHeight, screenSize, pacer, params)
    {
        window.resize(fullPixels);
        pacer.setOnPause([this] { frames.push_back({ window.geometry(), window.isVisible() }); });
        zoom.setAfterResize([this] { ++hookCalls; });
    }
    ZoomAnimation zoom;
};

int expectedSide(double full, int a)
{
    return int(std::lround(full * a / 20 / 15));
}

// Centre of the screen minus half of the size the window had before the step.
int centredOn(int screenPixels, int previousPixels)
{
    return int(std::lround((screenPixels * 7.5 - previousPixels * 15 / 2.0) / 15));
}

// Frame k shows step steps[k]: that step's size, centred on the size the
// window had before it (a zoom starts from the full size), visible from
// step 2.
void verifySteps(const std::vector<Frame>& frames, const std::vector<int>& steps)
{
    QCOMPARE(frames.size(), steps.size());
    QSize previous = fullPixels;
    for (size_t k = 0; k < steps.size(); ++k) {
        const int a = steps[k];
        const Frame& f = frames[k];
        QCOMPARE(f.geometry.width(), expectedSide(fullWidth, a));
        QCOMPARE(f.geometry.height(), expectedSide(fullHeight, a));
        QCOMPARE(f.geometry.left(), centredOn(screen.width(), previous.width()));
        QCOMPARE(f.geometry.top(), centredOn(screen.height(), previous.height()));
        QCOMPARE(f.visible, a >= 2);
        previous = f.geometry.size();
    }
}

std::vector<int> stepsFrom(int first, int last)
{
    std::vector<int> steps;
    for (int a = first; a != last + (last > first ? 1 : -1); a += last > first ? 1 : -1)
        steps.push_back(a);
    return steps;
}

} // namespace

class ZoomAnimationTest : public QObject
{
    Q_OBJECT

private slots:
    void showRunsTwentyStepsCentredOnThePreviousSize()
    {
        Rig rig;
        rig.zoom.show();

        verifySteps(rig.frames, stepsFrom(1, 20));
        QCOMPARE(rig.window.size(), fullPixels);
        QVERIFY(rig.window.isVisible());
        QCOMPARE(rig.hookCalls, 20);
    }

    void showEndsNineteenFortiethsOffCentre()
    {
        Rig rig;
        rig.zoom.show();
        const double left = screen.width() * 7.5 - 19.0 / 40 * fullWidth;
        const double top = screen.height() * 7.5 - 19.0 / 40 * fullHeight;
        QVERIFY(std::abs(rig.window.x() - left / 15) <= 1);
        QVERIFY(std::abs(rig.window.y() - top / 15) <= 1);
        // Slightly right of and below exact centring.
        QVERIFY(rig.window.x() > (screen.width() - fullPixels.width()) / 2);
        QVERIFY(rig.window.y() > (screen.height() - fullPixels.height()) / 2);
    }

    // With several monitors the window opens about the primary screen's free
    // area, wherever that lies, never across two monitors; and its size is
    // fixed at every step, so the window manager offers no resizing.
    void showCentresOnThePrimaryScreensArea()
    {
        Rig rig;
        const QRect primary(1280, 200, 1920, 1050);
        FakeScreenSize monitors { primary };
        ZoomAnimation zoom(rig.window, fullWidth, fullHeight, monitors, rig.pacer, ZoomAnimation::mainWindow);
        zoom.show();
        const double left = (primary.x() + primary.width() / 2.0) * 15 - 19.0 / 40 * fullWidth;
        const double top = (primary.y() + primary.height() / 2.0) * 15 - 19.0 / 40 * fullHeight;
        QVERIFY(std::abs(rig.window.x() - left / 15) <= 1);
        QVERIFY(std::abs(rig.window.y() - top / 15) <= 1);
        QVERIFY(primary.contains(rig.window.geometry()));
        QCOMPARE(rig.window.minimumSize(), fullPixels);
        QCOMPARE(rig.window.maximumSize(), fullPixels);
    }

    void hideShrinksFromTwentyToOneThenRestoresTheFullSize()
    {
        Rig rig;
        rig.zoom.show();
        const QPoint shownAt = rig.window.pos();
        rig.frames.clear();
        rig.hookCalls = 0;

        rig.zoom.hide();

        verifySteps(rig.frames, stepsFrom(20, 1));
        // The first step of a hide re-centres the full window.
        QVERIFY(rig.frames.front().geometry.topLeft() != shownAt);
        QVERIFY(!rig.window.isVisible());
        QCOMPARE(rig.window.size(), fullPixels);
        QCOMPARE(rig.window.pos(), rig.frames.back().geometry.topLeft());
        QCOMPARE(rig.hookCalls, 21);
    }

    void eachWindowHasItsOwnPauses_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("showPause");
        QTest::addColumn<int>("hidePause");
        QTest::newRow("main window") << 0 << 10 << 5;
        QTest::newRow("warning window") << 1 << 15 << 10;
        QTest::newRow("hotkey dialog") << 2 << 10 << 5;
    }

    void eachWindowHasItsOwnPauses()
    {
        QFETCH(int, which);
        QFETCH(int, showPause);
        QFETCH(int, hidePause);
        const ZoomAnimation::Params sets[]
            = { ZoomAnimation::mainWindow, ZoomAnimation::warningWindow, ZoomAnimation::hotkeyDialog };
        Rig rig(sets[which]);
        rig.zoom.show();
        rig.zoom.hide();

        std::vector<int> expected(20, showPause);
        expected.insert(expected.end(), 20, hidePause);
        QCOMPARE(rig.pacer.pauses(), expected);
        QCOMPARE(rig.pacer.pumps(), 40);
    }

    void aSecondShowStartsAgainFromTheFullSize()
    {
        Rig rig(ZoomAnimation::hotkeyDialog);
        rig.zoom.show();
        rig.frames.clear();
        rig.zoom.show();
        QCOMPARE(rig.frames.front().geometry.size(),
            QSize(expectedSide(fullWidth, 1), expectedSide(fullHeight, 1)));
        QCOMPARE(rig.frames.front().geometry.left(), centredOn(screen.width(), fullPixels.width()));
        QVERIFY(rig.window.isVisible());
    }

    // A hide asked for from inside a show's event pump, after stop(): the
    // show leaves the window alone, the hide runs all its steps.
    void stopHandsTheWindowToTheNextZoom()
    {
        Rig rig(ZoomAnimation::warningWindow);
        bool hidden = false;
        rig.pacer.setOnPause([&] {
            rig.frames.push_back({ rig.window.geometry(), rig.window.isVisible() });
            if (!hidden && rig.frames.size() == 5) {
                hidden = true;
                rig.zoom.stop();
                rig.zoom.hide();
            }
        });
        rig.zoom.show();

        QCOMPARE(rig.pacer.pauses().size(), size_t(25));
        QCOMPARE(std::count(rig.pacer.pauses().begin(), rig.pacer.pauses().end(), 15), 5);
        QVERIFY(!rig.window.isVisible());
        QCOMPARE(rig.window.size(), fullPixels);

        // A later show is not stopped.
        rig.zoom.show();
        QVERIFY(rig.window.isVisible());
        QCOMPARE(rig.pacer.pauses().size(), size_t(45));
    }

    // Win + Q pressed again while the window zooms shut: the show takes
    // over, the hide stops, and the window ends open.
    void aShowDuringAHideTakesOverAndTheHideStops()
    {
        Rig rig;
        rig.zoom.show();
        rig.frames.clear();
        bool started = false;
        rig.pacer.setOnPump([&] {
            if (rig.frames.size() == 8 && !started) {
                started = true;
                rig.zoom.show();
            }
        });
        rig.zoom.hide();
        QCOMPARE(rig.frames.size(), std::size_t(8 + 20));
        QCOMPARE(rig.pacer.pauses().back(), ZoomAnimation::mainWindow.showPauseMs);
        QVERIFY(rig.window.isVisible());
        QCOMPARE(rig.window.size(), fullPixels);
    }

    // A toggle asks where the window is heading, not whether it is mapped:
    // still on screen while it zooms shut, it already counts as hidden; not
    // yet on screen at a show's first step, it already counts as shown.
    void aRunningZoomCountsAsTheStateItHeadsFor()
    {
        Rig rig;
        std::vector<std::pair<bool, bool>> seen; // mapped, heading for visible
        rig.pacer.setOnPump([&] { seen.emplace_back(rig.window.isVisible(), rig.zoom.isVisibleOrShowing()); });
        rig.zoom.show();
        QCOMPARE(seen.front(), std::make_pair(false, true));
        QVERIFY(rig.zoom.isVisibleOrShowing());

        seen.clear();
        rig.zoom.hide();
        QCOMPARE(seen.front(), std::make_pair(true, false));
        QVERIFY(!rig.zoom.isVisibleOrShowing());

        // A stopped zoom no longer speaks for the window.
        rig.pacer.setOnPump([&] {
            if (rig.window.isVisible())
                rig.zoom.stop();
        });
        rig.zoom.show();
        QVERIFY(rig.window.isVisible());
        QVERIFY(rig.zoom.isVisibleOrShowing());
    }
};

QTEST_MAIN(ZoomAnimationTest)
#include "tst_ZoomAnimation.moc"
