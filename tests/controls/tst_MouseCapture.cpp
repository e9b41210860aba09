/*
 * Checks the application-wide MouseCapture, which sends pointer movements to one holder widget
 * wherever the pointer is. Probe widgets with mouse tracking record each movement in their own
 * coordinates, so a test can see who got a movement and where. The capture is shared by the whole
 * application, so each Fixture releases it when destroyed to keep the tests apart. The cases cover
 * delivery to the holder, release, a held button, an open popup, a hidden or deleted holder, and
 * the pointer leaving the window.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "ControlsFixture.h"

#include "controls/MouseCapture.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

namespace {

// Records the movements it receives, relative to itself.
class Probe : public QWidget
{
public:
    Probe()
    {
        // Tracking delivers movements with no button held, which is what most of these tests send.
        setMouseTracking(true);
        resize(40, 40);
    }
    QList<QPoint> moves;

protected:
    void mouseMoveEvent(QMouseEvent* event) override { moves << event->position().toPoint(); }
};

} // namespace

class MouseCaptureTest : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        ControlHost host;
        Probe* holder = host.add<Probe>();
        Probe* other = host.add<Probe>();
        MouseCapture& capture = MouseCapture::forApplication();

        Fixture()
        {
            holder->move(10, 10);
            other->move(100, 10);
            host.showExposed();
        }
        ~Fixture() { capture.release(); }
    };

private slots:
    void holderGetsEveryMovementRelativeToItself()
    {
        Fixture f;
        f.capture.capture(f.holder);
        QTest::mouseMove(f.other, QPoint(5, 6));
        QTest::mouseMove(&f.host, QPoint(300, 200));
        // The holder is at 10,10 and the other probe at 100,10, so 5,6 over the other probe is
        // 105,16 in the host and 95,6 to the holder; 300,200 in the host is 290,190.
        QCOMPARE(f.holder->moves, (QList<QPoint> { QPoint(95, 6), QPoint(290, 190) }));
        QVERIFY(f.other->moves.isEmpty());
    }

    void releasedCaptureDeliversAsUsual()
    {
        Fixture f;
        f.capture.capture(f.holder);
        f.capture.release();
        QTest::mouseMove(f.other, QPoint(5, 6));
        QCOMPARE(f.other->moves, QList<QPoint> { QPoint(5, 6) });
        QVERIFY(f.holder->moves.isEmpty());
    }

    void movementWithAButtonHeldGoesToThePressedWidget()
    {
        Fixture f;
        QTest::mousePress(f.other, Qt::LeftButton, {}, QPoint(5, 5));
        // A press made before the capture keeps its movements and its release with the pressed
        // widget.
        f.capture.capture(f.holder);
        QTest::mouseMove(f.other, QPoint(7, 7));
        QTest::mouseRelease(f.other, Qt::LeftButton, {}, QPoint(7, 7));
        QVERIFY(f.holder->moves.isEmpty());
        QVERIFY(f.other->moves.contains(QPoint(7, 7)));
    }

    void openPopupGetsItsOwnMovements()
    {
        Fixture f;
        QMenu menu;
        menu.addAction(QStringLiteral("one"));
        menu.addAction(QStringLiteral("two"));
        menu.popup(f.host.mapToGlobal(QPoint(200, 100)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        f.capture.capture(f.holder);
        QTest::mouseMove(&menu, QPoint(10, menu.actionGeometry(menu.actions().at(1)).center().y()));
        QVERIFY(f.holder->moves.isEmpty());
        // The menu still highlights the action under the pointer.
        QCOMPARE(menu.activeAction(), menu.actions().at(1));
        menu.close();
    }

    void hiddenHolderLosesTheCapture()
    {
        Fixture f;
        f.capture.capture(f.holder);
        f.holder->hide();
        QTest::mouseMove(f.other, QPoint(5, 6));
        // Hiding the holder ends its capture, and movements go to the widget under the pointer
        // again.
        QVERIFY(!f.capture.holds(f.holder));
        QCOMPARE(f.other->moves, QList<QPoint> { QPoint(5, 6) });
    }

    void givingBackTheCaptureNeverEndsAnothers()
    {
        Fixture f;
        f.capture.capture(f.holder);
        // Giving up a capture that another widget holds changes nothing.
        f.capture.setCaptured(f.other, false);
        QVERIFY(f.capture.holds(f.holder));
        f.capture.setCaptured(f.holder, false);
        QCOMPARE(f.capture.holder(), nullptr);
    }

    // The pointer left the window faster than a movement over it was
    // reported: the holder learns where it went.
    void leavingTheWindowShowsTheHolderWhereThePointerWent()
    {
        Fixture f;
        f.capture.capture(f.holder);
        const QPoint outside = f.host.mapToGlobal(QPoint(-30, 50));
        QCursor::setPos(outside);
        // Cleared so that only movements caused by the leave event are counted.
        f.holder->moves.clear();
        QEvent leave(QEvent::Leave);
        // The leave goes to the native window, not to a widget.
        QCoreApplication::sendEvent(f.host.windowHandle(), &leave);
        QCOMPARE(f.holder->moves, QList<QPoint> { f.holder->mapFromGlobal(outside) });
    }

    void deletedHolderLeavesNoCapture()
    {
        Fixture f;
        f.capture.capture(f.holder);
        delete f.holder;
        QCOMPARE(f.capture.holder(), nullptr);
        QTest::mouseMove(f.other, QPoint(5, 6));
        QCOMPARE(f.other->moves, QList<QPoint> { QPoint(5, 6) });
    }
};

QTEST_MAIN(MouseCaptureTest)
#include "tst_MouseCapture.moc"
