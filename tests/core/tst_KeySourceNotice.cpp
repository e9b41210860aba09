/*
 * Checks what KeySourceNotice tells the user about the hotkeys' key source and about desktop
 * portal bindings, using a FormMainRig. It covers the status line, the tray tooltip and a warning
 * message that appears only on a first run. Sources that see the whole desktop leave all three
 * untouched. A repeated portal outcome is not told again, while a changed one replaces the status
 * line. The last test checks how QtTrayIcon puts its note under the program name in the tooltip.
 */
#include "FormMainFixture.h"

#include "hotkeys/KeySourceNotice.h"
#include "platform/QtTrayIcon.h"

#include <QLabel>
#include <QTest>

// Registering the enum and the report lets them travel as QTest data columns.
Q_DECLARE_METATYPE(KeySourceKind)
Q_DECLARE_METATYPE(BindingReport)

namespace {

// The texts the user sees when the hotkeys cannot see the whole desktop:
// the status line of the main window, the tray icon's tooltip, and the
// message of the first start.
class KeySourceNoticeTest : public QObject
{
    Q_OBJECT

    static void tell(FormMainRig& rig, KeySourceKind kind, bool firstRun)
    {
        // A fresh notice over the rig's status model, tray and message box for each call.
        KeySourceNotice(rig.models.status, rig.tray, rig.messageBox).tell(kind, firstRun);
    }

    static bool statusLineShows(FormMain& form, const QString& text)
    {
        // True only for a visible label with that text, so it fails while the controls are unbuilt
        // or the window is hidden.
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->text() == text && label->isVisible())
                return true;
        return false;
    }

private slots:
    void sourcesThatSeeTheDesktopSayNothing_data()
    {
        QTest::addColumn<KeySourceKind>("kind");
        QTest::newRow("X Record in an X11 session") << KeySourceKind::XRecord;
        QTest::newRow("the keyboard devices") << KeySourceKind::InputDevices;
        QTest::newRow("the portal") << KeySourceKind::Portal;
    }
    void sourcesThatSeeTheDesktopSayNothing()
    {
        QFETCH(KeySourceKind, kind);
        FormMainRig rig;
        // A message would be allowed on a first run, so its absence here is what the test checks.
        rig.startup.start(); // a first run
        rig.models.status.setStatus("before");
        tell(rig, kind, true);
        // The status set just before stays, the tooltip note stays empty, and no message appears.
        QCOMPARE(rig.form.statusText(), QStringLiteral("before"));
        QCOMPARE(rig.tray.note(), std::string());
        QVERIFY(rig.messageBox.shown().empty());
    }

    void limitedSourcesTellTheUser_data()
    {
        QTest::addColumn<KeySourceKind>("kind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("problem");
        // Each row gives the exact status text and a fragment the message must contain.
        QTest::newRow("X Record in a Wayland session")
            << KeySourceKind::XWaylandOnly
            << QStringLiteral("Wayland: hotkeys work only while an X11 window has the focus.")
            << QStringLiteral("work only while a window of an X11 program has the focus");
        QTest::newRow("no source at all")
            << KeySourceKind::None << QStringLiteral("Hotkeys are off: no keyboard can be read.")
            << QStringLiteral("its hotkeys are off");
    }
    void limitedSourcesTellTheUser()
    {
        QFETCH(KeySourceKind, kind);
        QFETCH(QString, status);
        QFETCH(QString, problem);
        FormMainRig rig;
        // The first run opens the window, so the status label exists and can be seen.
        QCOMPARE(rig.startup.start(), Startup::LoadResult::Running); // a first run: the window opens
        tell(rig, kind, rig.startup.firstRun());

        QCOMPARE(rig.form.statusText(), status);
        QVERIFY(statusLineShows(rig.form, status));
        // The tooltip note carries the same text as the status line.
        QCOMPARE(QString::fromStdString(rig.tray.note()), status);
        QCOMPARE(rig.messageBox.shown().size(), size_t(1));
        const QString message = QString::fromStdString(rig.messageBox.shown()[0].text);
        QVERIFY2(message.contains(problem), qPrintable(message));
        // What to do, and that it is the user's own choice.
        QVERIFY2(message.contains(QStringLiteral("sudo usermod -aG input $USER")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("passwords included")), qPrintable(message));
        QVERIFY(rig.messageBox.shown()[0].icon == MessageBox::Icon::Warning);
    }

    void laterStartsTellOnTheStatusLineAndTooltipOnly()
    {
        FormMainRig rig;
        // This is not a first run, so only the status line and the tooltip are told.
        QCOMPARE(rig.loadExisting(), Startup::LoadResult::Running); // hidden: the controls are not built
        tell(rig, KeySourceKind::XWaylandOnly, rig.startup.firstRun());
        QVERIFY(rig.messageBox.shown().empty());
        QCOMPARE(QString::fromStdString(rig.tray.note()), rig.form.statusText());
        // The line waits for the window: it shows when the window is first shown.
        rig.form.showWindow(true);
        // Text set while the window was hidden reaches the label built at the first show.
        QVERIFY(statusLineShows(rig.form, rig.form.statusText()));
        QVERIFY(rig.form.statusText().startsWith(QStringLiteral("Wayland:")));
    }

    void portalBindingsAreReported_data()
    {
        using Answer = BindingReport::Answer;
        // These three outcome texts are shared by several rows below.
        const QString unbound = QStringLiteral(
            "The desktop bound no hotkeys: they work only while an X11 window has the focus.");
        const QString silent = QStringLiteral("The desktop's shortcut service did not answer: hotkeys work "
                                              "only while an X11 window has the focus.");
        const QString xWaylandOnly
            = QStringLiteral("Wayland: hotkeys work only while an X11 window has the focus.");
        QTest::addColumn<BindingReport>("report");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QStringList>("message"); // lines the message holds; none: no message
        // Each pair is the shortcut asked for and the one the desktop bound. A pair asking for
        // nothing is not counted, so these three give 2 of 2, and with all bound no message is
        // shown.
        QTest::newRow("all bound as asked")
            << BindingReport { Answer::Bound,
                   { { "LOGO+Q", "LOGO+Q" }, { "", "" }, { "CTRL+ALT+Z", "CTRL+ALT+Z" } }, "" }
            << QStringLiteral("The desktop bound 2 of 2 hotkeys.")
            << QStringLiteral("The desktop bound 2 of 2 hotkeys.") << QStringList();
        // Plasma answers in Qt's spelling.
        QTest::newRow("all bound as asked, spelt otherwise")
            << BindingReport { Answer::Bound, { { "LOGO+Q", "Meta+Q" }, { "CTRL+ALT+Z", "Alt+Ctrl+z" } },
                   "KDE" }
            << QStringLiteral("The desktop bound 2 of 2 hotkeys.")
            << QStringLiteral("The desktop bound 2 of 2 hotkeys.") << QStringList();
        // A shortcut bound to other keys still counts as bound, giving 2 of 3. The tooltip names
        // only the unbound one, while the message lists every shortcut with what it got.
        QTest::newRow("some bound, one changed")
            << BindingReport { Answer::Bound,
                   { { "LOGO+Q", "" }, { "CTRL+ALT+Z", "Ctrl+Alt+Y" }, { "LOGO+2", "LOGO+2" } }, "" }
            << QStringLiteral("The desktop bound 2 of 3 hotkeys.")
            << QStringLiteral("The desktop bound 2 of 3 hotkeys.\nNot bound: LOGO+Q")
            << QStringList { QStringLiteral("  LOGO+Q: not bound"),
                   QStringLiteral("  CTRL+ALT+Z: Ctrl+Alt+Y"), QStringLiteral("  LOGO+2: LOGO+2") };
        // With nothing bound, the status explains the focus limit and the message offers the
        // input-group advice.
        QTest::newRow("none bound") << BindingReport {
            Answer::Bound, { { "LOGO+Q", "" }, { "CTRL+ALT+Z", "" } }, "GNOME"
        } << unbound << unbound << QStringList { QStringLiteral("  sudo usermod -aG input $USER") };
        // On Plasma the message adds where its settings let the user give the entries keys.
        QTest::newRow("none bound on Plasma")
            << BindingReport { Answer::Bound, { { "LOGO+Q", "" } }, "KDE" } << unbound << unbound
            << QStringList { QStringLiteral(
                                 "On KDE Plasma, open System Settings, Shortcuts: Tallowick's entries "
                                 "(\"Tallowick hotkey ...\") can be given keys there."),
                   QStringLiteral("  sudo usermod -aG input $USER") };
        QTest::newRow("no answer") << BindingReport { Answer::NoAnswer, {}, "KDE" } << silent << silent
                                   << QStringList { QStringLiteral("  sudo usermod -aG input $USER") };
        // With no shortcut service, the texts are the same as for X Record in a Wayland session.
        QTest::newRow("no service") << BindingReport { Answer::NoService, {}, "" } << xWaylandOnly
                                    << xWaylandOnly
                                    << QStringList { QStringLiteral("  sudo usermod -aG input $USER") };
    }
    void portalBindingsAreReported()
    {
        QFETCH(BindingReport, report);
        QFETCH(QString, status);
        QFETCH(QString, toolTip);
        QFETCH(QStringList, message);
        FormMainRig rig;
        rig.startup.start(); // a first run
        KeySourceNotice notice(rig.models.status, rig.tray, rig.messageBox);
        // Telling the portal source alone shows no message; the binding report decides what is
        // said.
        notice.tell(KeySourceKind::Portal, true);
        QVERIFY(rig.messageBox.shown().empty());
        notice.tellBinding(report, true);
        QCOMPARE(rig.form.statusText(), status);
        QVERIFY(statusLineShows(rig.form, status));
        QCOMPARE(QString::fromStdString(rig.tray.note()), toolTip);
        QCOMPARE(rig.messageBox.shown().size(), size_t(message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) {
            const QStringList lines
                = QString::fromStdString(rig.messageBox.shown()[0].text).split(QLatin1Char('\n'));
            // Lines are checked by containment, so the message may hold more lines than listed.
            for (const QString& line : message)
                QVERIFY2(lines.contains(line), qPrintable(line));
        }
        // A later binding with the same outcome (the hotkeys changed) leaves
        // the status line to what the user did since, and the message is
        // not shown again.
        rig.models.status.setStatus("Search complete, 1 items are added.");
        notice.tellBinding(report, true);
        QCOMPARE(rig.form.statusText(), QStringLiteral("Search complete, 1 items are added."));
        QCOMPARE(rig.messageBox.shown().size(), size_t(message.isEmpty() ? 0 : 1));
    }

    void aChangedBindingIsToldAgain()
    {
        FormMainRig rig;
        rig.startup.start();
        KeySourceNotice notice(rig.models.status, rig.tray, rig.messageBox);
        const BindingReport two { BindingReport::Answer::Bound,
            { { "LOGO+Q", "Meta+Q" }, { "LOGO+2", "Meta+2" } }, "" };
        BindingReport one = two;
        // Clearing the second bound key turns the outcome into 1 of 2.
        one.shortcuts[1].bound.clear();
        notice.tellBinding(two, true);
        rig.models.status.setStatus("Search complete, 1 items are added.");
        notice.tellBinding(one, true);
        // A different outcome replaces the user's status text.
        QCOMPARE(rig.form.statusText(), QStringLiteral("The desktop bound 1 of 2 hotkeys."));
        QCOMPARE(QString::fromStdString(rig.tray.note()),
            QStringLiteral("The desktop bound 1 of 2 hotkeys.\nNot bound: LOGO+2"));
        // Returning to the first outcome counts as a change too and is told again.
        notice.tellBinding(two, true);
        QCOMPARE(rig.form.statusText(), QStringLiteral("The desktop bound 2 of 2 hotkeys."));
    }

    void theTooltipCarriesTheNoteUnderTheName()
    {
        QtTrayIcon tray { QIcon() };
        // With no note the tooltip is the program name alone; a note goes on a new line under it,
        // and an empty note removes that line.
        QCOMPARE(tray.toolTip(), QStringLiteral("Tallowick v1.0"));
        tray.setNote("Wayland: hotkeys work only while an X11 window has the focus.");
        QCOMPARE(tray.toolTip(),
            QStringLiteral("Tallowick v1.0\nWayland: hotkeys work only while an X11 window has the focus."));
        tray.setNote("");
        QCOMPARE(tray.toolTip(), QStringLiteral("Tallowick v1.0"));
    }
};

} // namespace

QTEST_MAIN(KeySourceNoticeTest)
#include "tst_KeySourceNotice.moc"
