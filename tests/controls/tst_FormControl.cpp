/*
 * Drives the title-bar control through a fake window interface and checks its drawing, layout,
 * stored properties and mouse handling. Each test builds a Fixture, which reads an empty property
 * bag, places the control at a given twip width and shows the host; the control's parts are then
 * found as QLabel children by object name. FakeWindowOps records each topmost request and window
 * move the control asks for, so toggling and dragging are checked through those lists rather than
 * the real window, except where a host is made without it. Defining QTEST_QPA_MOUSE_HANDLING
 * before the includes makes QTest's mouse helpers deliver through the platform window, so presses
 * and releases reach whichever widget Qt routes them to.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "ControlsFixture.h"

#include "controls/FormControl.h"
#include "controls/Twips.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The title bar as the main window carries it: 6615 x 345 twips (441 x 23
// pixels) at the window's top-left corner.
class FormControlTest : public QObject
{
    Q_OBJECT

private:
    // The empty bag read in the constructor leaves the tray arrow and the always-on-top switch
    // hidden, unlike a control that never reads properties; tests that press those parts switch
    // them on first. The width is in twips, and the height is fixed at 345 twips (23 pixels).
    struct Fixture
    {
        FakeWindowOps ops;
        ControlHost host;
        // Declared after ops and host, so both exist when the control is added with a pointer to
        // the recorder.
        FormControl* title = host.add<FormControl>(nullptr, &ops);

        explicit Fixture(double width = 6615)
        {
            title->ReadProperties(PropertyBag {});
            title->Move(0, 0, width, 345);
            host.showExposed();
        }
        // The bar is looked up as a QLabel too, so this one lookup serves every part the tests
        // name.
        QLabel* element(const char* name) const { return title->findChild<QLabel*>(QLatin1String(name)); }
    };

    // '#' marks a white pixel, '.' the glyph background.
    static void compareGlyph(const QLabel* image, const QStringList& rows)
    {
        const QImage glyph = image->pixmap().toImage();
        // The size comes from the table: the row count gives the height and the first row's length
        // the width, so every row must be as long as the first.
        QCOMPARE(glyph.size(), QSize(rows.first().size(), rows.size()));
        for (int y = 0; y < rows.size(); ++y) {
            for (int x = 0; x < rows[y].size(); ++x) {
                // Any character but '#' expects the background colour.
                const QColor expected
                    = rows[y][x] == QLatin1Char('#') ? QColor(255, 255, 255) : QColor(127, 127, 255);
                QVERIFY2(glyph.pixelColor(x, y) == expected,
                    qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }

private slots:
    void glyphsMatchTheirPixelTables()
    {
        Fixture f;
        compareGlyph(f.element("imgAlwaysOnTop"),
            {
                "...........",
                "...........",
                "..#######..",
                "..#######..",
                "..#######..",
                "..#######..",
                "..#######..",
                "...........",
                "...........",
            });
        compareGlyph(f.element("imgRightArrow"),
            {
                ".........",
                ".##.##...",
                "..##.##..",
                "...##.##.",
                "..##.##..",
                ".##.##...",
                ".........",
            });
        compareGlyph(f.element("imgCross"),
            {
                "...............",
                "...............",
                "...##.....##...",
                "...##.....##...",
                "....##...##....",
                ".....##.##.....",
                "......###......",
                "......###......",
                ".....##.##.....",
                "....##...##....",
                "...##.....##...",
                "...##.....##...",
                "...............",
                "...............",
            });
        // Each glyph also carries a tooltip naming its action.
        QCOMPARE(f.element("imgAlwaysOnTop")->toolTip(), QStringLiteral("Always On Top"));
        QCOMPARE(f.element("imgRightArrow")->toolTip(), QStringLiteral("Show In Systray"));
        QCOMPARE(f.element("imgCross")->toolTip(), QStringLiteral("Close"));
    }

    void newInstanceKeepsItsDesignLook()
    {
        ControlHost host;
        auto* title = host.add<FormControl>();
        // Caption() and the label differ in letter case here, so the stored caption and the shown
        // text are checked separately.
        QCOMPARE(title->Caption(), QStringLiteral("Sample form control by MARROWVANE"));
        QCOMPARE(title->findChild<QLabel*>(QStringLiteral("lblCaption"))->text(),
            QStringLiteral("Sample form Control By Marrowvane"));
        // Without ReadProperties both optional glyphs stay shown and the control keeps its 426 x
        // 27 design size.
        QVERIFY(!title->findChild<QLabel*>(QStringLiteral("imgRightArrow"))->isHidden());
        QVERIFY(!title->findChild<QLabel*>(QStringLiteral("imgAlwaysOnTop"))->isHidden());
        QCOMPARE(title->size(), QSize(426, 27));
        QVERIFY(!title->onTop());
    }

    void layoutAtEachWidth_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<QPoint>("cross");
        // Widths are in twips at 15 per pixel: 6615 gives 441 pixels, and the bar keeps a 3-pixel
        // inset on both sides, so 441 - 6 = 435. The cross sits 350 twips left of the right edge:
        // 6615 - 350 = 6265, 6265 / 15 = 417.67, shown at 418.
        QTest::newRow("main window") << 6615.0 << QRect(3, 3, 435, 20) << QPoint(418, 6);
        QTest::newRow("hotkey dialog") << 4680.0 << QRect(3, 3, 306, 20) << QPoint(289, 6);
        QTest::newRow("warning window") << 5655.0 << QRect(3, 3, 371, 20) << QPoint(354, 6);
        // 330.75 twips is 22.05 pixels, held as 22; the bar is 22 - 6 = 16 wide and the cross
        // lands at 22 * 15 - 350 = -20 twips, about -1.33 pixels, shown at -1, past the left edge.
        QTest::newRow("zoom step") << 330.75 << QRect(3, 3, 16, 20) << QPoint(-1, 6);
    }

    void layoutAtEachWidth()
    {
        QFETCH(double, width);
        QFETCH(QRect, bar);
        QFETCH(QPoint, cross);
        Fixture f(width);
        QCOMPARE(f.element("TitleBar")->geometry(), bar);
        QCOMPARE(f.element("imgCross")->pos(), cross);
        // Checked in twips against the width the control took in pixels, so the rounding of the
        // zoom-step width is part of the comparison.
        QCOMPARE(f.title->crossPosition(), QPointF(Twips::fromPixels(f.title->width()) - 350, 90));
        // The left glyphs keep fixed spots at any width: 150,120 twips is 10,8 pixels, and 450,130
        // is 30, 8.67, shown at 9.
        QCOMPARE(f.element("imgAlwaysOnTop")->pos(), QPoint(10, 8));
        QCOMPARE(f.element("imgRightArrow")->pos(), QPoint(30, 9));
        QCOMPARE(f.element("imgCross")->size(), QSize(15, 14));
        QCOMPARE(f.element("imgAlwaysOnTop")->size(), QSize(11, 9));
        QCOMPARE(f.element("imgRightArrow")->size(), QSize(9, 7));
    }

    // Centred on the bar's width without its left inset: 45 twips left of
    // the control's centre, and 7 twips above the bar's centre.
    void captionCentring()
    {
        Fixture f;
        f.title->setCaption(QStringLiteral("Tallowick v1.0 By Marrowvane"));
        const QLabel* caption = f.element("lblCaption");
        const QFontMetrics metrics = caption->fontMetrics();
        // The label is sized to its text's advance, so the centring sums below can use its width
        // as the text's width.
        QCOMPARE(caption->width(), metrics.horizontalAdvance(caption->text()));
        const double width = Twips::fromPixels(caption->width());
        const double height = Twips::fromPixels(caption->height());
        // With 6525 twips of usable width, the caption's left edge is half of the room its text
        // leaves over.
        QCOMPARE(caption->x(), Twips::toPixels((6525 - width) / 2));
        QCOMPARE(caption->y(), Twips::toPixels((300 - height + 90) / 2 - 7));
        // 15 twips is one pixel, the most that pixel rounding can shift the centre.
        QVERIFY(qAbs(Twips::fromPixels(caption->geometry().center().x()) - (6615.0 / 2 - 45)) <= 15);
    }

    void storedSettingsLeaveTheCaptionUntilTheNextResize()
    {
        ControlHost host;
        auto* title = host.add<FormControl>();
        title->Move(0, 0, 6615, 345);
        host.showExposed();
        QLabel* caption = title->findChild<QLabel*>(QStringLiteral("lblCaption"));
        const QPoint before = caption->pos();
        QSignalSpy changed(title, &UserControl::PropertyChanged);
        // The upper-case key sets the caption all the same.
        title->ReadProperties(
            PropertyBag { { QStringLiteral("CAPTION"), QStringLiteral("Tallowick v1.0") } });
        // Reading stored settings emits no PropertyChanged, sets the text without moving the
        // label, and hides both optional glyphs, which this bag does not switch on.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(caption->text(), QStringLiteral("Tallowick v1.0"));
        QCOMPARE(caption->pos(), before);
        QVERIFY(title->findChild<QLabel*>(QStringLiteral("imgRightArrow"))->isHidden());
        QVERIFY(title->findChild<QLabel*>(QStringLiteral("imgAlwaysOnTop"))->isHidden());
        // A one-pixel change of width, 6615 to 6630 twips, is enough to recentre the caption.
        title->setWidth(6630);
        QVERIFY(caption->pos() != before);
    }

    void settingCaptionRecentresAtOnce()
    {
        Fixture f;
        QLabel* caption = f.element("lblCaption");
        f.title->setCaption(QStringLiteral("x"));
        // Unlike ReadProperties, setCaption recentres without waiting for a resize.
        QCOMPARE(caption->x(), Twips::toPixels((6525 - Twips::fromPixels(caption->width())) / 2));
    }

    void storedPropertiesWrittenWhenNotDefault()
    {
        Fixture f;
        PropertyBag untouched;
        // Straight after reading an empty bag every property is at its default, so nothing is
        // written.
        f.title->WriteProperties(untouched);
        QVERIFY(untouched.isEmpty());
        QSignalSpy changed(f.title, &UserControl::PropertyChanged);
        f.title->setCaption(QStringLiteral("Tallowick v1.0"));
        f.title->setSystray_Button(true);
        f.title->setAlwaysOnTop_Button(true);
        QVERIFY(!f.element("imgRightArrow")->isHidden());
        QVERIFY(!f.element("imgAlwaysOnTop")->isHidden());
        QStringList names;
        for (const auto& args : changed)
            names << args.at(0).toString();
        // Each setter emits PropertyChanged once, with the property's name, in the order of the
        // calls.
        QCOMPARE(names, (QStringList { "Caption", "Systray_Button", "AlwaysOnTop_Button" }));
        PropertyBag written;
        f.title->WriteProperties(written);
        // Only the three changed properties are written, in that same order.
        QCOMPARE(written.names(),
            (std::vector<QString> { QStringLiteral("Caption"), QStringLiteral("Systray_Button"),
                QStringLiteral("AlwaysOnTop_Button") }));
    }

    void twoTogglesEndNotTopmost()
    {
        Fixture f;
        f.title->AlwaysOnTop();
        QVERIFY(f.title->onTop());
        // On top, the switch glyph sits 40 twips right and down: 190,160 twips is 12.67,10.67
        // pixels, shown at 13,11.
        QCOMPARE(f.title->alwaysOnTopPosition(), QPointF(190, 160));
        QCOMPARE(f.element("imgAlwaysOnTop")->pos(), QPoint(13, 11));
        f.title->AlwaysOnTop();
        QVERIFY(!f.title->onTop());
        QCOMPARE(f.title->alwaysOnTopPosition(), QPointF(150, 120));
        // The fake window saw one request per toggle, on and then off.
        QCOMPARE(f.ops.topmostCalls, (std::vector<bool> { true, false }));
    }

    void toggleSwitchesTheRealWindowFlag()
    {
        ControlHost host;
        auto* title = host.add<FormControl>();
        host.showExposed();
        title->AlwaysOnTop();
        // Without FakeWindowOps the control changes the real window, so the flag is checked both
        // on the widget and on its native window.
        QVERIFY(host.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(host.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        // Changing window flags hides a Qt widget, so this checks that the host is visible again
        // after the toggle.
        QVERIFY(host.isVisible());
        title->AlwaysOnTop();
        QVERIFY(!host.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!host.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void resizeWhileOnTopMovesTheSwitchBackButKeepsTheFlag()
    {
        Fixture f;
        f.title->AlwaysOnTop();
        f.title->setWidth(6000);
        // A resize puts the switch back at its off position while the window stays topmost, and
        // the next toggle turns topmost off rather than on.
        QCOMPARE(f.title->alwaysOnTopPosition(), QPointF(150, 120));
        QVERIFY(f.title->onTop());
        f.title->AlwaysOnTop();
        QCOMPARE(f.ops.topmostCalls, (std::vector<bool> { true, false }));
        QCOMPARE(f.title->alwaysOnTopPosition(), QPointF(150, 120));
    }

    void releaseOfAnyButtonOnTheSwitchToggles_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }

    void releaseOfAnyButtonOnTheSwitchToggles()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        Fixture f;
        f.title->setAlwaysOnTop_Button(true);
        // The press alone asks nothing of the window; the toggle comes on release, with either
        // button.
        QTest::mousePress(f.element("imgAlwaysOnTop"), mouseButton);
        QVERIFY(f.ops.topmostCalls.empty());
        QTest::mouseRelease(f.element("imgAlwaysOnTop"), mouseButton);
        QCOMPARE(f.ops.topmostCalls, std::vector<bool> { true });
    }

    void crossPressMovesItAndReleaseRaisesFormCloseAfterMovingBack()
    {
        Fixture f;
        QLabel* cross = f.element("imgCross");
        QPointF positionInHandler;
        connect(
            f.title, &FormControl::FormClose, this, [&] { positionInHandler = f.title->crossPosition(); });
        QSignalSpy closes(f.title, &FormControl::FormClose);
        // A right-button press and release neither closes nor moves the cross.
        QTest::mousePress(cross, Qt::RightButton);
        QTest::mouseRelease(cross, Qt::RightButton);
        QCOMPARE(closes.count(), 0);
        QCOMPARE(f.title->crossPosition(), QPointF(6265, 90));

        QTest::mousePress(cross, Qt::LeftButton);
        // A left press shifts the cross 70 twips right and 30 down, to 6335,120, which is 422.33,8
        // pixels, shown at 422,8.
        QCOMPARE(f.title->crossPosition(), QPointF(6335, 120));
        QCOMPARE(cross->pos(), QPoint(422, 8));
        // The release makes no test of where the pointer is.
        QTest::mouseMove(f.title, QPoint(200, 100));
        QTest::mouseRelease(f.title, Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(closes.count(), 1);
        // The handler saw the resting position, so the cross is moved back before FormClose is
        // emitted.
        QCOMPARE(positionInHandler, QPointF(6265, 90));
    }

    void trayArrowRaisesFormShowInTrayBeforeMovingBack()
    {
        Fixture f;
        f.title->setSystray_Button(true);
        QLabel* arrow = f.element("imgRightArrow");
        QPointF positionInHandler;
        connect(f.title, &FormControl::FormShowInTray, this,
            [&] { positionInHandler = f.title->rightArrowPosition(); });
        QSignalSpy shows(f.title, &FormControl::FormShowInTray);
        QTest::mousePress(arrow, Qt::LeftButton);
        // Pressed, the arrow moves from 450,130 to 490,190 twips.
        QCOMPARE(f.title->rightArrowPosition(), QPointF(490, 190));
        QTest::mouseRelease(arrow, Qt::LeftButton);
        QCOMPARE(shows.count(), 1);
        // Here the handler still sees the pressed position: FormShowInTray is emitted first and
        // the arrow moved back after it.
        QCOMPARE(positionInHandler, QPointF(490, 190));
        QCOMPARE(f.title->rightArrowPosition(), QPointF(450, 130));
    }

    void hiddenArrowCannotBePressed()
    {
        Fixture f;
        QSignalSpy shows(f.title, &FormControl::FormShowInTray);
        // 33,12 lies inside the arrow's 9 x 7 pixel box at 30,9, but the Fixture's empty bag hid
        // the arrow, so the click signals nothing.
        QTest::mouseClick(f.title, Qt::LeftButton, {}, QPoint(33, 12));
        QCOMPARE(shows.count(), 0);
    }

    void drag_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<bool>("drags");
        // Any button drags from the bar, while a right press on the caption does not; 1,1 is on
        // the rim outside the bar, which starts at 3,3.
        QTest::newRow("bar, left button") << "bar" << Qt::LeftButton << true;
        QTest::newRow("bar, right button") << "bar" << Qt::RightButton << true;
        QTest::newRow("bar, middle button") << "bar" << Qt::MiddleButton << true;
        QTest::newRow("caption, left button") << "caption" << Qt::LeftButton << true;
        QTest::newRow("caption, middle button") << "caption" << Qt::MiddleButton << true;
        QTest::newRow("caption, right button") << "caption" << Qt::RightButton << false;
        QTest::newRow("black rim") << "rim" << Qt::LeftButton << false;
    }

    // The window follows the pointer while the button is held, and only
    // then: a release ends the drag.
    void drag()
    {
        QFETCH(QString, where);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(bool, drags);
        Fixture f;
        f.title->setCaption(QStringLiteral("Tallowick v1.0"));
        QPoint at(60, 12);
        if (where == QLatin1String("caption"))
            at = f.element("lblCaption")->geometry().center();
        else if (where == QLatin1String("rim"))
            at = QPoint(1, 1);
        // The expected move is the window's starting place plus the pointer's offset from the
        // press point, here 30,20.
        const QPoint windowAt = f.host.pos();
        QTest::mousePress(f.title, mouseButton, {}, at);
        // A press alone moves nothing.
        QVERIFY(f.ops.moves.empty());
        QTest::mouseMove(f.title, at + QPoint(30, 20));
        QTest::mouseRelease(f.title, mouseButton, {}, at + QPoint(30, 20));
        // This movement comes after the release and must add no move.
        QTest::mouseMove(f.title, at + QPoint(50, 4));
        if (drags)
            QCOMPARE(f.ops.moves, std::vector<QPoint> { windowAt + QPoint(30, 20) });
        else
            QVERIFY(f.ops.moves.empty());
    }

    // Movements count with the buttons they were made with, not with the
    // buttons held when they are handled: movements that waited in the
    // queue behind a busy moment move the window all the same, and the
    // release behind them ends the drag.
    void movementsHandledLateStillMoveTheWindow()
    {
        Fixture f;
        const QPoint at(60, 12);
        const QPoint windowAt = f.host.pos();
        QTest::mousePress(f.title, Qt::LeftButton, {}, at);
        // Straight to the bar under the pointer, as the toolkit hands on
        // queued movements.
        QWidget* bar = f.title->childAt(at);
        QVERIFY(bar != nullptr);
        for (const QPoint by : { QPoint(10, 6), QPoint(30, 18) }) {
            const QPoint local = at + by;
            // Each movement carries the left button in its held buttons, as it was made, and is
            // sent straight to the bar.
            QMouseEvent move(QEvent::MouseMove, bar->mapFrom(f.title, local), f.title->mapToGlobal(local),
                Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(bar, &move);
        }
        // Each movement moves the window by its own offset from the press point: 10,6 and then
        // 30,18.
        QCOMPARE(f.ops.moves, (std::vector<QPoint> { windowAt + QPoint(10, 6), windowAt + QPoint(30, 18) }));
        QTest::mouseRelease(f.title, Qt::LeftButton, {}, at + QPoint(30, 18));
        const std::size_t released = f.ops.moves.size();
        QTest::mouseMove(f.title, at + QPoint(50, 4));
        // After the release, a further movement adds no move.
        QCOMPARE(f.ops.moves.size(), released);
        QCOMPARE(f.ops.moves.back(), windowAt + QPoint(30, 18));
    }

    // A quick click moves nothing; neither does a later movement.
    void clickOnTheBarMovesNothing()
    {
        Fixture f;
        QTest::mouseClick(f.title, Qt::LeftButton, {}, QPoint(60, 12));
        QTest::mouseMove(f.title, QPoint(90, 15));
        // After a click, neither a movement over the title nor one elsewhere in the host moves the
        // window.
        QTest::mouseMove(&f.host, QPoint(200, 150));
        QVERIFY(f.ops.moves.empty());
    }
};

QTEST_MAIN(FormControlTest)
#include "tst_FormControl.moc"
