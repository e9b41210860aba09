/*
 * Checks what each skinned control shows to accessibility tools: its role and name, its pressed,
 * selected and editable states, the press action, and the progress bar's value and range. Each
 * test builds its controls on a ControlHost. Tests that need real pointer or key input show and
 * expose the host first. QTEST_QPA_MOUSE_HANDLING makes QTest mouse calls pass through the window
 * system, so hover and capture act as they do for real input.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "ControlsFixture.h"

#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/ProgressBar.h"
#include "controls/StatusBarLabel.h"
#include "controls/TabButton.h"
#include "controls/TextBox.h"

#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// What a screen reader learns of each skinned control: its role, its name
// (the text the user sees) and its state. Whether the changes are announced
// is seen by a real reader in tests/e2e/test_accessibility.sh.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    static QAccessibleInterface* of(QWidget* control) { return QAccessible::queryAccessibleInterface(control); }
    static QString name(QWidget* control) { return of(control)->text(QAccessible::Name); }

private slots:
    // The control column indexes the controls array built in the test, so the rows and that array
    // must keep the same order. The progress bar shows no text, so its name is empty.
    void eachControlHasItsRoleAndShownTextAsName_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("command button") << 0 << int(QAccessible::Button) << QStringLiteral("Save Settings");
        QTest::newRow("tab button") << 1 << int(QAccessible::PageTab) << QStringLiteral("Shutdown");
        QTest::newRow("text box") << 2 << int(QAccessible::EditableText) << QStringLiteral("Win + Q");
        QTest::newRow("title bar") << 3 << int(QAccessible::TitleBar) << QStringLiteral("Tallowick v1.0");
        QTest::newRow("progress bar") << 4 << int(QAccessible::ProgressBar) << QString();
        QTest::newRow("status line") << 5 << int(QAccessible::StatusBar) << QStringLiteral("Timer options.");
    }

    void eachControlHasItsRoleAndShownTextAsName()
    {
        QFETCH(int, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        FakeWindowOps ops;
        ControlHost host;
        auto* button = host.add<CommandButton>();
        button->setCaption(QStringLiteral("Save Settings"));
        auto* tab = host.add<TabButton>();
        tab->setCaption(QStringLiteral("Shutdown"));
        auto* box = host.add<TextBox>();
        box->setText(QStringLiteral("Win + Q"));
        // The title bar gets FakeWindowOps, so its window operations are only recorded.
        auto* titleBar = host.add<FormControl>(nullptr, &ops);
        titleBar->setCaption(QStringLiteral("Tallowick v1.0"));
        auto* bar = host.add<ProgressBar>();
        auto* status = host.add<StatusBarLabel>(QStringLiteral("Timer options."));
        QWidget* const controls[] = { button, tab, box, titleBar, bar, status };

        // Every row builds all six controls on the host; only the one picked is queried.
        QAccessibleInterface* face = of(controls[control]);
        QVERIFY(face != nullptr);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), name);
    }

    void commandButtonIsPressedWhileHeld()
    {
        FakePacer pacer;
        // The button's pauses go to the FakePacer, which records them.
        ControlHost host;
        auto* button = host.add<CommandButton>(nullptr, &pacer);
        // 1800 x 375 twips at (300, 300) is 120 x 25 pixels at (20, 20), so (60, 12) lies on the
        // button.
        button->Move(300, 300, 1800, 375);
        host.showExposed();
        QVERIFY(!of(button)->state().pressed);

        QTest::mouseMove(button, QPoint(60, 12));
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 12));
        QVERIFY(of(button)->state().pressed);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 12));
        QVERIFY(!of(button)->state().pressed);
    }

    void pressActionClicksTheButton()
    {
        ControlHost host;
        auto* button = host.add<CommandButton>();
        QSignalSpy clicks(button, &CommandButton::Click);
        // The button offers one action, press, and doing it emits Click once with no pointer
        // involved.
        QAccessibleActionInterface* actions = of(button)->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
    }

    void tabIsSelectedFromItsClickUntilShowUnclick()
    {
        ControlHost host;
        auto* tab = host.add<TabButton>();
        tab->Move(300, 300, TabButton::fixedWidth, TabButton::fixedHeight);
        host.showExposed();
        // The tab is selectable from the start, and selected from a click until ShowUnclick.
        QVERIFY(of(tab)->state().selectable);
        QVERIFY(!of(tab)->state().selected);

        QTest::mouseMove(tab, QPoint(40, 15));
        QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(40, 15));
        QVERIFY(of(tab)->state().selected);
        // Moving off the tab ends its black look, not its being picked.
        host.park();
        QVERIFY(of(tab)->state().selected);
        tab->ShowUnclick();
        QVERIFY(!of(tab)->state().selected);
    }

    void pressActionPicksTheTab()
    {
        ControlHost host;
        auto* tab = host.add<TabButton>();
        QSignalSpy clicks(tab, &TabButton::Click);
        // The press action picks the tab the way a click does: it emits Click and leaves the tab
        // selected, without the host being shown.
        of(tab)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
        QVERIFY(of(tab)->state().selected);
    }

    void textBoxNameFollowsCodeAndTyping()
    {
        ControlHost host;
        auto* box = host.add<TextBox>();
        box->setText(QStringLiteral("12"));
        QCOMPARE(name(box), QStringLiteral("12"));
        QCOMPARE(of(box)->text(QAccessible::Value), QStringLiteral("12"));
        host.showExposed();
        box->innerBox()->setFocus();
        // end(false) moves the cursor to the end without selecting, so the typed 34 is appended to
        // 12.
        box->innerBox()->end(false);
        QTest::keyClicks(box->innerBox(), QStringLiteral("34"));
        QCOMPARE(name(box), QStringLiteral("1234"));
    }

    void textBoxIsEditableUnlessDisabled()
    {
        ControlHost host;
        auto* box = host.add<TextBox>();
        QVERIFY(of(box)->state().editable);
        QVERIFY(!of(box)->state().readOnly);
        // Disabling flips both states: the box becomes not editable and read-only.
        box->setEnabled(false);
        QVERIFY(!of(box)->state().editable);
        QVERIFY(of(box)->state().readOnly);
    }

    void progressBarGivesItsValueAndRange()
    {
        FakePacer pacer;
        ControlHost host;
        auto* bar = host.add<ProgressBar>(nullptr, &pacer);
        // The range minimum stays at its default of 0; only the maximum and value are set.
        bar->setMax(10);
        bar->setValue(4);
        QAccessibleValueInterface* value = of(bar)->valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->currentValue().toInt(), 4);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 10);
        QCOMPARE(of(bar)->text(QAccessible::Value), QStringLiteral("4"));
        // Tools only read the bar.
        value->setCurrentValue(9);
        QCOMPARE(bar->Value(), 4);
    }

    void newCaptionsAndStatusTextsRenameTheControls()
    {
        FakeWindowOps ops;
        ControlHost host;
        auto* button = host.add<CommandButton>();
        auto* titleBar = host.add<FormControl>(nullptr, &ops);
        auto* status = host.add<StatusBarLabel>(QString());
        // Names follow text set after creation, including the status label's, which was created
        // with empty text.
        button->setCaption(QStringLiteral("Cancel Reboot"));
        titleBar->setCaption(QStringLiteral("Reboot  Warning ..."));
        status->setText(QStringLiteral("CD tray is ejected."));
        QCOMPARE(name(button), QStringLiteral("Cancel Reboot"));
        QCOMPARE(name(titleBar), QStringLiteral("Reboot  Warning ..."));
        QCOMPARE(name(status), QStringLiteral("CD tray is ejected."));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with each _data
// function feeding rows to the slot of the same name.
QTEST_MAIN(AccessibilityTest)
#include "tst_Accessibility.moc"
