/*
 * Checks through Qt's accessibility interfaces what an assistive tool can read from the program's
 * windows. The main-window tests build a FormMainRig, load it and show it; they then either walk
 * the accessible tree with findRole or ask one widget's interface through the of helper. The tab
 * test works the tabs only through the accessible press action, then reads the selection state,
 * the status bar's name and the page's visibility, so the interfaces and the form's own state must
 * agree. The small windows are built directly from fake screen, pacer and hint objects, and only
 * their names are compared.
 */
#include "FormMainFixture.h"

#include "controls/FormControl.h"
#include "controls/TabButton.h"
#include "core/Pictures.h"
#include "core/pages/Page.h"
#include "hotkeys/formSelectHotkey.h"
#include "power/formShutdown.h"
#include "volume/formVolumeControl.h"

#include <QAccessibleActionInterface>
#include <QtTest>

namespace {

// Returns Qt's interface for the object; callers use the result without a null check.
QAccessibleInterface* of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The first interface of the role under the given one, depth first.
QAccessibleInterface* findRole(QAccessibleInterface* under, QAccessible::Role role)
{
    // A child's whole subtree is searched before its later siblings, so a deep match under an
    // earlier child wins over a direct child further on. Returns nullptr when nothing matches,
    // which the tests check with QVERIFY before using the result.
    for (int i = 0; i < under->childCount(); ++i) {
        QAccessibleInterface* child = under->child(i);
        if (child->role() == role)
            return child;
        // The recursion goes down through every level of the tree, not just the window's direct
        // children.
        if (QAccessibleInterface* found = findRole(child, role))
            return found;
    }
    return nullptr;
}

// Gathers the names of the selected tab buttons in index order, from 0 to pageCount - 1. Comparing
// the result with a one-element list therefore also proves that no other tab is selected.
QStringList selectedTabs(FormMain& form)
{
    QStringList picked;
    for (int i = 0; i < FormMain::pageCount; ++i)
        if (of(&form.TabButton1(i))->state().selected)
            picked << of(&form.TabButton1(i))->text(QAccessible::Name);
    return picked;
}

} // namespace

// What a screen reader finds in the program's windows: each window named by
// its title, the main window's title bar, tabs and status line.
class WindowAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowIsNamedAndHoldsTitleBarAndStatusLine()
    {
        FormMainRig rig;
        rig.loadExisting();
        // The window is shown before any interface is asked for, and both main-window tests do
        // this the same way.
        rig.form.showWindow(true);
        QAccessibleInterface* window = of(&rig.form);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tallowick"));
        // The title bar is looked up by role rather than by position, so it may sit at any depth
        // under the window.
        QAccessibleInterface* titleBar = findRole(window, QAccessible::TitleBar);
        QVERIFY(titleBar != nullptr);
        QCOMPARE(titleBar->text(QAccessible::Name), QStringLiteral("Tallowick v1.0 By Marrowvane"));
        QAccessibleInterface* status = findRole(window, QAccessible::StatusBar);
        QVERIFY(status != nullptr);
        // Compared with the form's own statusText, so the test holds whatever text loading put on
        // the status line.
        QCOMPARE(status->text(QAccessible::Name), rig.form.statusText());
    }

    void pressingATabThroughItsActionShowsItsPageAndSelectsOnlyIt()
    {
        FormMainRig rig;
        rig.loadExisting();
        rig.form.showWindow(true);
        // Right after being shown, no tab reads as selected.
        QVERIFY(selectedTabs(rig.form).isEmpty());
        QAccessibleInterface* status = findRole(of(&rig.form), QAccessible::StatusBar);

        // Index 3 is pressed through its accessible action rather than a mouse click, so this
        // checks that the action alone switches the page and updates the status text.
        of(&rig.form.TabButton1(3))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(selectedTabs(rig.form), QStringList { QStringLiteral("Compact Disk") });
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("CD ROM options."));
        // frameMain(3) is the page with the same index as the pressed tab.
        QVERIFY(rig.form.frameMain(3)->isVisible());

        // A second press must move the selection, so the earlier tab has to drop out of
        // selectedTabs.
        of(&rig.form.TabButton1(7))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(selectedTabs(rig.form), QStringList { QStringLiteral("About") });
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("About."));
    }

    void smallWindowsAreNamedByTheirTitles()
    {
        // The three small windows take a screen size, a pacer and window hints as constructor
        // arguments; the fakes supply them here.
        FakeScreenSize screen { QSize(1280, 1024) };
        FakePacer pacer;
        FakeWindowHints hints;
        formSelectHotkey dialog(screen, pacer, hints);
        formShutdown warning(screen, pacer,
            WarningPictures { [](int index) { return Pictures::powerAction(index, 1); },
                [](int digit) { return Pictures::digit(digit, 1); } },
            hints);
        // The action is shown before FormControl1's name is read, because the expected name
        // carries the reboot wording.
        warning.showAction(PowerAction::Reboot);
        formVolumeControl volume(QRect(0, 0, 1280, 1024), Qt::green, hints);

        QCOMPARE(of(&dialog)->text(QAccessible::Name), QStringLiteral("Select Hot Key"));
        QCOMPARE(of(&warning)->text(QAccessible::Name), QStringLiteral("Warning"));
        QCOMPARE(of(warning.FormControl1())->text(QAccessible::Name), QStringLiteral("Reboot  Warning ..."));
        QCOMPARE(of(&volume)->text(QAccessible::Name), QStringLiteral("Volume Control"));
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "tst_WindowAccessibility.moc"
