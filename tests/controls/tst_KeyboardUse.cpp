/*
 * Checks the keyboard use of the buttons and text box: which keys press a focused button, how the
 * arrows move the focus along a column of tabs, when the focus mark shows, and how Escape reaches
 * a window's cancel button. Each test builds its controls in a ControlHost and shows it before
 * giving focus, as focus and drawing need an exposed window. Focus given with the Tab reason
 * stands for keyboard focus; a mouse click stands for the other kind.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "ControlsFixture.h"

#include "controls/ButtonFace.h"
#include "controls/CommandButton.h"
#include "controls/FocusMark.h"
#include "controls/TabButton.h"
#include "controls/TextBox.h"

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Whether the control's own drawing shows the mark's light blue one pixel
// inside its top-left corner.
bool markDrawn(QWidget* control)
{
    // The grab is in device pixels, so the sample point, two pixels in and half-way down, is
    // scaled by the grab's pixel ratio.
    const QImage shot = control->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixelColor(int(2 * ratio), int(control->height() / 2 * ratio)) == FocusMark::colour();
}

// Two buttons and a text box, one under the other, in a shown window.
struct Column
{
    ControlHost host;
    // Created top to bottom, so the default Tab order follows the order they stand in.
    CommandButton* first = host.add<CommandButton>(nullptr, nullptr);
    CommandButton* second = host.add<CommandButton>(nullptr, nullptr);
    TextBox* box = host.add<TextBox>(nullptr, nullptr);

    Column()
    {
        // 80 pixels apart, so the three controls do not overlap.
        second->move(0, 80);
        box->move(0, 160);
        host.showExposed();
    }
};

// The focus as Tab brings it, also to the control that the window's
// activation gave it to.
void focusByKeyboard(QWidget* control)
{
    // Clearing first makes the next call a real focus change, so the control gets a focus-in with
    // the Tab reason even if it already had the focus.
    control->clearFocus();
    control->setFocus(Qt::TabFocusReason);
}

} // namespace

class KeyboardUseTest : public QObject
{
    Q_OBJECT

private slots:
    void spaceAndEnterPressTheFocusedButtonOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << 1;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
        // An auto-repeated press is ignored, so a held key clicks at most once.
        QTest::newRow("held Space repeats nothing") << int(Qt::Key_Space) << int(Qt::NoModifier) << true << 0;
        QTest::newRow("Ctrl + Return is not the button's") << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                                           << false << 0;
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false << 0;
    }

    void spaceAndEnterPressTheFocusedButtonOnce()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(int, clicks);
        ControlHost host;
        auto* command = host.add<CommandButton>(nullptr, nullptr);
        auto* tab = host.add<TabButton>();
        tab->move(0, 100);
        host.showExposed();
        // The same keys are checked on a command button and on a tab, through their common
        // CaptionButton base and its Click signal.
        for (CaptionButton* button : { static_cast<CaptionButton*>(command), static_cast<CaptionButton*>(tab) }) {
            QSignalSpy clicked(button, &CaptionButton::Click);
            button->setFocus(Qt::TabFocusReason);
            // Sent straight to the button, so the repeat flag and the modifiers reach it as given.
            QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
            QApplication::sendEvent(button, &press);
            QCOMPARE(clicked.count(), clicks);
        }
    }

    void aTabPressedByKeyShowsTheSelectedLook()
    {
        ControlHost host;
        auto* tab = host.add<TabButton>();
        host.showExposed();
        tab->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tab, Qt::Key_Return);
        QCOMPARE(tab->state().face(), TabButtonFace::Selected);
    }

    void theArrowsMoveAlongTheTabColumn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("Right") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("Left") << 1 << int(Qt::Key_Left) << 0;
        // The ends do not wrap: Up at the top and Down at the foot keep the focus where it is.
        QTest::newRow("Up from the top stays") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("Down from the foot stays") << 2 << int(Qt::Key_Down) << 2;
    }

    void theArrowsMoveAlongTheTabColumn()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        ControlHost host;
        auto* column = host.add<QWidget>();
        column->resize(120, 200);
        // Made in another order than they stand, as the column is sorted.
        std::array<TabButton*, 3> tabs {};
        // Created in the order 2, 0, 1 but placed 35 pixels apart by index, so the arrows must
        // follow position, not creation.
        for (int i : { 2, 0, 1 }) {
            tabs[size_t(i)] = new TabButton(column);
            tabs[size_t(i)]->move(0, 35 * i);
        }
        host.showExposed();
        focusByKeyboard(tabs[size_t(from)]);
        QTest::keyClick(tabs[size_t(from)], Qt::Key(key));
        QVERIFY(tabs[size_t(to)]->hasFocus());
        // Focus moved by an arrow shows the mark, as Tab focus does.
        QVERIFY(tabs[size_t(to)]->focusMark()->isVisible());
    }

    void theKeyboardsFocusIsMarkedAClicksIsNot()
    {
        Column c;
        auto* first = c.first;
        auto* second = c.second;
        auto* box = c.box;
        focusByKeyboard(first);
        QVERIFY(first->focusMark()->isVisible());
        QVERIFY(markDrawn(first));
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QVERIFY(!first->focusMark()->isVisible());
        QVERIFY(second->focusMark()->isVisible());
        // The mark leaves the control's own drawing, not only its visible state.
        QVERIFY(!markDrawn(first));

        QTest::keyClick(second, Qt::Key_Tab);
        // Tab lands on the box's inner line edit, while the mark belongs to the outer box.
        QVERIFY(box->innerBox()->hasFocus());
        QVERIFY(box->focusMark()->isVisible());
        QVERIFY(markDrawn(box));

        // A click gives the focus without the mark.
        QTest::mouseClick(first->face(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(first->hasFocus());
        QVERIFY(!first->focusMark()->isVisible());
        // The click also clears the text box's mark.
        QVERIFY(!box->focusMark()->isVisible());
    }

    void aMarkOutlivesTheWindowsDeactivation()
    {
        ControlHost host;
        auto* button = host.add<CommandButton>(nullptr, nullptr);
        host.showExposed();
        focusByKeyboard(button);
        // A focus-out caused by the window losing activation leaves the mark in place.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(button, &out);
        QVERIFY(button->focusMark()->isVisible());
    }

    void escapeAnywhereInTheWindowPressesItsCancelButton()
    {
        Column c;
        auto* cancel = c.first;
        auto* other = c.second;
        auto* box = c.box;
        QSignalSpy otherClicked(other, &CommandButton::Click);
        QSignalSpy cancelled(cancel, &CommandButton::Click);
        QTest::keyClick(&c.host, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 0); // not a cancel button yet
        cancel->makeCancelButton();
        // Once it is the cancel button, Escape pressed in the text box or on another button clicks
        // it, and never the focused button.
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box->innerBox(), Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        other->setFocus(Qt::TabFocusReason);
        QTest::keyClick(other, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 2);
        QCOMPARE(otherClicked.count(), 0);
    }
};

QTEST_MAIN(KeyboardUseTest)
#include "tst_KeyboardUse.moc"
