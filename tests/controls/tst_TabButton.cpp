/*
 * Checks the tab button's fixed size and caption placement, its colours through hover, press and
 * release, keyboard clicks, how ShowUnclick chains between tabs, and the stored caption. The
 * define makes QTest's mouse functions send their events through the platform layer rather than
 * straight to the widget. A host shown exposed is used wherever the pointer or keyboard must reach
 * the tab.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "ControlsFixture.h"

#include "controls/ButtonFace.h"
#include "controls/TabButton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

class TabButtonTest : public QObject
{
    Q_OBJECT

private:
    // Face colours the tests compare: normal at rest, hover under the pointer, black once clicked.
    static inline const QColor normal { 0, 0, 120 };
    static inline const QColor hover { 0, 0, 180 };
    static inline const QColor black { 0, 0, 0 };
    // A point within the 110 by 30-pixel tab.
    static inline const QPoint inside { 40, 15 };

private slots:
    void newTabShowsAndHoldsDesignCaption()
    {
        ControlHost host;
        auto* tab = host.add<TabButton>();
        QCOMPARE(tab->Caption(), QStringLiteral("Tab Button"));
        QCOMPARE(tab->face()->caption()->text(), QStringLiteral("Tab Button"));
        QCOMPARE(tab->face()->colour(), normal);
    }

    void anySizeBecomes1650By450Twips_data()
    {
        QTest::addColumn<QSize>("given");
        QTest::newRow("larger") << QSize(300, 100);
        QTest::newRow("smaller") << QSize(20, 5);
    }

    void anySizeBecomes1650By450Twips()
    {
        QFETCH(QSize, given);
        ControlHost host;
        auto* tab = host.add<TabButton>();
        // Both larger and smaller sizes snap to 110 x 30 pixels, which is 1650 x 450 twips at 15
        // per pixel, and the face fills the whole tab.
        tab->resize(given);
        QCOMPARE(tab->size(), QSize(110, 30));
        QCOMPARE(tab->face()->geometry(), QRect(0, 0, 110, 30));
    }

    void captionSitsCentredAnd15TwipsHigh()
    {
        ControlHost host;
        auto* tab = host.add<TabButton>();
        tab->setCaption(QStringLiteral("Volume Control"));
        QLabel* caption = tab->face()->caption();
        const QFontMetrics metrics = caption->fontMetrics();
        // Horizontal centring in twips: a caption 90 pixels wide gives (1650 − 1350) / 2 / 15 = 10
        // pixels.
        QCOMPARE(caption->x(), qRound((1650 - 15.0 * metrics.horizontalAdvance(caption->text())) / 2 / 15));
        // Centred vertically, then lifted by 15 twips, one pixel above true centre.
        QCOMPARE(caption->y(), qRound(((450 - 15.0 * metrics.height()) / 2 - 15) / 15));
    }

    void anyMouseButtonClicksThenSelects_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void anyMouseButtonClicksThenSelects()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        ControlHost host;
        auto* tab = host.add<TabButton>();
        tab->move(10, 10);
        host.showExposed();
        QColor colourInHandler;
        // Records the face colour while the Click handler runs, showing that Click fires before
        // the face turns black.
        connect(tab, &TabButton::Click, this, [&] { colourInHandler = tab->face()->colour(); });
        QSignalSpy clicks(tab, &TabButton::Click);
        QTest::mouseMove(tab, inside);
        QCOMPARE(tab->face()->colour(), hover);
        // Pressing keeps the hover look; the click comes only on release, for each of the three
        // buttons.
        QTest::mousePress(tab, mouseButton, {}, inside);
        QCOMPARE(tab->face()->colour(), hover);
        QTest::mouseRelease(tab, mouseButton, {}, inside);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(colourInHandler, hover);
        QCOMPARE(tab->face()->colour(), black);
        // The release ended the capture: the selected tab does not see the
        // pointer leave, and keeps its look.
        QTest::mouseMove(tab, inside + QPoint(5, 0));
        QCOMPARE(tab->face()->colour(), black);
        // x 111 is past the 110-pixel width, yet the tab stays black and still reports hovering,
        // because no leave reached it.
        QTest::mouseMove(tab, QPoint(111, 15));
        QCOMPARE(tab->face()->colour(), black);
        QVERIFY(tab->state().hovering());
    }

    void enterAndSpaceEachClickTheFocusedTab()
    {
        ControlHost host;
        auto* tab = host.add<TabButton>();
        host.showExposed();
        QSignalSpy clicks(tab, &TabButton::Click);
        tab->setFocus();
        QVERIFY(tab->hasFocus());
        // Return, keypad Enter and Space each raise one Click, three in all.
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space })
            QTest::keyClick(tab, key);
        QCOMPARE(clicks.count(), 3);
    }

    // A selected tab keeps its black look after the pointer leaves it, as
    // it no longer holds the capture. The main window's Click handler calls
    // ShowUnclick on the previous tab, which gives it its normal colour at
    // once; the new tab keeps its black look while the pointer stays on it.
    void showUnclickGivesThePreviousTabItsNormalLook()
    {
        ControlHost host;
        auto* first = host.add<TabButton>();
        auto* second = host.add<TabButton>();
        first->move(10, 10);
        second->move(10, 40);
        host.showExposed();
        connect(second, &TabButton::Click, first, &TabButton::ShowUnclick);
        QTest::mouseMove(first, inside);
        QTest::mouseClick(first, Qt::LeftButton, {}, inside);
        QTest::mouseMove(second, inside);
        // The first tab stays black after the pointer moves off it, while the second lights up
        // under the pointer.
        QCOMPARE(first->face()->colour(), black);
        QCOMPARE(second->face()->colour(), hover);

        QTest::mouseClick(second, Qt::LeftButton, {}, inside);
        QCOMPARE(second->face()->colour(), black);
        // ShowUnclick restores the normal colour at once and also clears the first tab's hovering
        // state.
        QCOMPARE(first->face()->colour(), normal);
        QVERIFY(!first->state().hovering());
        QTest::mouseMove(second, inside + QPoint(1, 0));
        QCOMPARE(second->face()->colour(), black);
        QCOMPARE(first->face()->colour(), normal);
    }

    // Enter picks a tab as a click does; the pointer never moves.
    void tabsPickedByKeyLeaveOnlyTheLastOneBlack()
    {
        ControlHost host;
        std::vector<TabButton*> tabs;
        for (int index = 0; index < 3; ++index) {
            tabs.push_back(host.add<TabButton>());
            tabs.back()->move(10, 10 + 30 * index);
        }
        host.showExposed();
        // Each tab unclicks only the one before it, so a run of Returns leaves every earlier tab
        // normal.
        for (std::size_t index = 1; index < tabs.size(); ++index)
            connect(tabs[index], &TabButton::Click, tabs[index - 1], &TabButton::ShowUnclick);
        for (TabButton* tab : tabs) {
            tab->setFocus();
            // Return picks the focused tab without any mouse movement.
            QTest::keyClick(tab, Qt::Key_Return);
        }
        QCOMPARE(tabs[0]->face()->colour(), normal);
        QCOMPARE(tabs[1]->face()->colour(), normal);
        QCOMPARE(tabs[2]->face()->colour(), black);
    }

    void storedCaption()
    {
        ControlHost host;
        auto* tab = host.add<TabButton>();
        PropertyBag untouched;
        tab->WriteProperties(untouched);
        // A tab still holding its design caption writes nothing.
        QVERIFY(untouched.isEmpty());
        // The stored name is matched regardless of case and is written back as "Caption".
        tab->ReadProperties(PropertyBag { { QStringLiteral("caption"), QStringLiteral("About") } });
        QCOMPARE(tab->Caption(), QStringLiteral("About"));
        QCOMPARE(tab->face()->caption()->text(), QStringLiteral("About"));
        PropertyBag written;
        tab->WriteProperties(written);
        QCOMPARE(written.value(QStringLiteral("Caption")), QStringLiteral("About"));
    }
};

QTEST_MAIN(TabButtonTest)
#include "tst_TabButton.moc"
