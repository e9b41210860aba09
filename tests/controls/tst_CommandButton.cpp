/*
 * Tests CommandButton against real pointer and key input on a shown host. It covers the face
 * colour at rest, on hover and when pressed, caption centring and the shift a press adds, when
 * Click is raised, the bounds where hover ends, pointer capture between buttons, keyboard clicks
 * and the stored Caption. Fixture builds a FakePacer, the host and one button in that order, then
 * places and captions the button and shows the host. Pauses the button makes are read back from
 * the pacer.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "ControlsFixture.h"

#include "controls/ButtonFace.h"
#include "controls/CommandButton.h"
#include "controls/Twips.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// A 1800 x 375 twip button (120 x 25 pixels) at (20, 20) in its window; the
// face lies 45 twips (3 pixels) inside it.
class CommandButtonTest : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        FakePacer pacer;
        ControlHost host;
        // Members are built in declaration order, so pacer and host exist before the button, and
        // the spy comes after the button it watches.
        CommandButton* button = host.add<CommandButton>(nullptr, &pacer);
        QSignalSpy clicks { button, &CommandButton::Click };

        Fixture()
        {
            button->Move(300, 300, 1800, 375);
            button->setCaption(QStringLiteral("Save Settings"));
            host.showExposed();
        }
        QColor face() const { return button->face()->colour(); }
        QLabel* caption() const { return button->face()->caption(); }
        // The caption's left edge in pixels for a given shift in twips.
        int captionLeft(double shift) const
        {
            // The caption's pixel width, converted to twips. Centring it over the 1800 twip button
            // and subtracting the 45 twip face inset gives its left edge inside the face. A shift
            // of 8 moves that edge 8 twips right before it is rounded to pixels.
            const double width
                = Twips::fromPixels(caption()->fontMetrics().horizontalAdvance(caption()->text()));
            return Twips::toPixels((1800 - width) / 2 - 45 + shift);
        }
        void moveTo(QPoint onButton) { QTest::mouseMove(button, onButton); }
    };

    // The face colours at rest, while hovering and while pressed; inside is a point on the face.
    static inline const QColor black { 0, 0, 0 };
    static inline const QColor hover { 0, 0, 130 };
    static inline const QColor pressed { 128, 128, 255 };
    static inline const QPoint inside { 60, 12 };

private slots:
    void newButtonShowsDesignTextWithLowerCaseCaption()
    {
        ControlHost host;
        auto* button = host.add<CommandButton>();
        // Caption() returns lower-case text while the face shows it capitalised, on a new button
        // of 140 x 51 pixels.
        QCOMPARE(button->Caption(), QStringLiteral("command button"));
        QCOMPARE(button->face()->caption()->text(), QStringLiteral("Command Button"));
        QCOMPARE(button->size(), QSize(140, 51));
        QCOMPARE(button->face()->colour(), black);
    }

    void layoutPutsFaceInsideOutlineAndCentresCaption()
    {
        Fixture f;
        // The face is the button less 3 pixels on each side: 120 − 6 = 114 wide, 25 − 6 = 19 high.
        QCOMPARE(f.button->face()->geometry(), QRect(3, 3, 114, 19));
        QCOMPARE(f.caption()->x(), f.captionLeft(0));
        const int captionCentre = f.button->face()->x() + f.caption()->geometry().center().x();
        QVERIFY(qAbs(captionCentre - f.button->width() / 2) <= 1);
    }

    void anyMouseButtonClicks_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void anyMouseButtonClicks()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        Fixture f;
        f.moveTo(inside);
        QCOMPARE(f.face(), hover);
        QTest::mousePress(f.button, mouseButton, {}, inside);
        QCOMPARE(f.face(), pressed);
        // A press shifts the caption 8 twips and colours the face. The release raises Click,
        // restores the hover colour and the shift, and makes one 10 ms pause.
        QCOMPARE(f.caption()->x(), f.captionLeft(8));
        QTest::mouseRelease(f.button, mouseButton, {}, inside);
        QCOMPARE(f.clicks.count(), 1);
        QCOMPARE(f.face(), hover);
        QCOMPARE(f.caption()->x(), f.captionLeft(0));
        QCOMPARE(f.pacer.pauses(), std::vector<int>({ 10 }));
    }

    void aPressReachedInOneJumpFromAnotherButtonActs()
    {
        Fixture f;
        auto* other = f.host.add<CommandButton>(nullptr, &f.pacer);
        other->Move(300, 1500, 1800, 375);
        QSignalSpy otherClicks(other, &CommandButton::Click);
        // The other button holds the capture, and the one movement that
        // reached it went away with its pause: this button saw none.
        QTest::mouseMove(other, inside);
        QCOMPARE(other->face()->colour(), hover);
        // No movement reached this button, yet a press and release on it still click it and not
        // the button holding capture.
        QTest::mousePress(f.button, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(f.button, Qt::LeftButton, {}, inside);
        QCOMPARE(f.clicks.count(), 1);
        QCOMPARE(otherClicks.count(), 0);
    }

    void leavingInOneJumpAfterAClickLeavesNothingLit()
    {
        Fixture f;
        f.moveTo(inside);
        QTest::mouseClick(f.button, Qt::LeftButton, {}, inside);
        QCOMPARE(f.clicks.count(), 1);
        QCOMPARE(f.face(), hover);
        // One movement far outside, redirected by the capture.
        QTest::mouseMove(&f.host, QPoint(f.host.width() - 5, f.host.height() - 5));
        // The single movement reaches this button, which sees the pointer outside and turns black.
        QCOMPARE(f.face(), black);
    }

    void releaseOutsideRaisesNothingAndKeepsShiftUntilLayout()
    {
        Fixture f;
        f.moveTo(inside);
        QTest::mousePress(f.button, Qt::LeftButton, {}, inside);
        QTest::mouseMove(f.button, QPoint(60, -10));
        QCOMPARE(f.face(), black);
        QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(60, -10));
        QCOMPARE(f.clicks.count(), 0);
        QCOMPARE(f.face(), black);
        // A release outside raises nothing and keeps the 8 twip shift. The next press adds another
        // 8, making 16. Only a new layout, here from setWidth, sets it back to 0.
        QCOMPARE(f.button->state().captionShift(), 8.0);

        QTest::mousePress(f.button, Qt::LeftButton, {}, inside);
        QCOMPARE(f.button->state().captionShift(), 16.0);
        QCOMPARE(f.caption()->x(), f.captionLeft(16));
        f.button->setWidth(1815);
        QCOMPARE(f.button->state().captionShift(), 0.0);
    }

    void secondClickWithoutMovementRaisesNothing()
    {
        Fixture f;
        f.moveTo(inside);
        QTest::mouseClick(f.button, Qt::LeftButton, {}, inside);
        // A second click at the same spot raises no Click; moving 1 pixel first makes the next
        // click count.
        QTest::mouseClick(f.button, Qt::LeftButton, {}, inside);
        QCOMPARE(f.clicks.count(), 1);
        f.moveTo(inside + QPoint(1, 0));
        QTest::mouseClick(f.button, Qt::LeftButton, {}, inside + QPoint(1, 0));
        QCOMPARE(f.clicks.count(), 2);
    }

    // Positions relative to the button; the face reports relative to itself.
    void hoverEndsAtTheFaceOutsideTest_data()
    {
        // The face spans x 3..116 and y 3..21. To the left or above, hover ends at the face's
        // edge. To the right or below, it ends only more than 3 pixels (45 twips) past the button:
        // 123 and 28 still hover, 124 and 29 do not.
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("outside");
        QTest::newRow("on the face's left edge") << QPoint(3, 12) << false;
        QTest::newRow("on the rim left of the face") << QPoint(2, 12) << true;
        QTest::newRow("above the face") << QPoint(60, 2) << true;
        QTest::newRow("45 twips right of the button") << QPoint(123, 12) << false;
        QTest::newRow("more than 45 twips right") << QPoint(124, 12) << true;
        QTest::newRow("45 twips below the button") << QPoint(60, 28) << false;
        QTest::newRow("more than 45 twips below") << QPoint(60, 29) << true;
    }

    void hoverEndsAtTheFaceOutsideTest()
    {
        QFETCH(QPoint, to);
        QFETCH(bool, outside);
        Fixture f;
        f.moveTo(inside);
        f.moveTo(to);
        QCOMPARE(f.face(), outside ? black : hover);
        QCOMPARE(f.button->state().hovering(), !outside);
        // Ending hover makes exactly one pause; staying in makes none.
        QCOMPARE(f.pacer.pauses().size(), outside ? 1u : 0u);
    }

    void rimStartsHoverBeforeCapture()
    {
        Fixture f;
        // x = 1 is on the rim, outside the face, yet a first movement there starts hover. The test
        // that starts hover is wider than the one that ends it.
        f.moveTo(QPoint(1, 12));
        QCOMPARE(f.face(), hover);
    }

    void captureHoldsMovementsUntilTheButtonSeesThePointerLeave()
    {
        Fixture f;
        auto* other = f.host.add<CommandButton>(nullptr, &f.pacer);
        other->Move(300, 1500, 1800, 375);
        f.moveTo(inside);
        // This button holds capture, so the first movement onto the other button reaches this one,
        // which turns black. The other button lights up only on the next movement.
        QTest::mouseMove(other, inside);
        QCOMPARE(f.face(), black);
        QCOMPARE(other->face()->colour(), black);
        QTest::mouseMove(other, inside + QPoint(1, 0));
        QCOMPARE(other->face()->colour(), hover);
    }

    void enterAndSpaceClickTheFocusedButton_data()
    {
        // Return, keypad Enter and Space each click a button that has focus.
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("keypad Enter") << Qt::Key_Enter;
        QTest::newRow("Space") << Qt::Key_Space;
    }

    void enterAndSpaceClickTheFocusedButton()
    {
        QFETCH(Qt::Key, key);
        Fixture f;
        f.button->setFocus();
        QVERIFY(f.button->hasFocus());
        QTest::keyClick(f.button, key);
        QCOMPARE(f.clicks.count(), 1);
    }

    void clickTakesTheFocus()
    {
        Fixture f;
        f.moveTo(inside);
        QTest::mouseClick(f.button, Qt::LeftButton, {}, inside);
        QVERIFY(f.button->hasFocus());
    }

    void storedCaption()
    {
        ControlHost host;
        auto* button = host.add<CommandButton>();
        // A new button writes nothing, since its caption is still at the default.
        PropertyBag untouched;
        button->WriteProperties(untouched);
        QVERIFY(untouched.isEmpty());

        QSignalSpy changed(button, &UserControl::PropertyChanged);
        // ReadProperties matches CAPTION regardless of case, shows the text and raises no
        // PropertyChanged. A later setCaption raises exactly one, naming Caption.
        button->ReadProperties(PropertyBag { { QStringLiteral("CAPTION"), QStringLiteral("Exit") } });
        QCOMPARE(changed.count(), 0);
        QCOMPARE(button->Caption(), QStringLiteral("Exit"));
        QCOMPARE(button->face()->caption()->text(), QStringLiteral("Exit"));
        PropertyBag written;
        button->WriteProperties(written);
        QCOMPARE(written.value(QStringLiteral("Caption")), QStringLiteral("Exit"));

        button->setCaption(QStringLiteral("Cancel"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Caption"));
    }
};

QTEST_MAIN(CommandButtonTest)
#include "tst_CommandButton.moc"
