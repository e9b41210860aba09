/*
 * Qt test of AppSearch, which walks a FakeFileWalker's roots beside the event loop, writes its
 * progress to the page's status line, and then hands what it found to
 * AppListEditor::addFoundPrograms. Before each test, init builds a fresh page, hotkey table,
 * walker, editor and search, and cleanup destroys them in the reverse order. The prompt and file
 * chooser are shared members that the walk never uses.
 */
#include "AppsFixture.h"

#include "apps/AppListEditor.h"
#include "apps/AppSearch.h"
#include "platform/fake/FakeFileChooser.h"
#include "platform/fake/FakeFileWalker.h"

#include <QtTest>

namespace {

const QString WaitText = QStringLiteral("Search can takes some time, so please sit back and relax.");

} // namespace

class tst_AppSearch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_view = std::make_unique<AppListPage>();
        m_hotkeys = std::make_unique<TextHotkeyTable>();
        // Ten placeholder entries stand for the fixed hotkeys, so the first application added
        // takes the eleventh entry. Two additions therefore give the 12 checked later.
        m_hotkeys->entries.assign(10, "fixed");
        m_walker = std::make_unique<FakeFileWalker>();
        m_saves = 0;
        m_editor = std::make_unique<AppListEditor>(
            m_view->list, m_view->status, m_view->beep(), *m_hotkeys, m_prompt, m_files, [this] {
                ++m_saves;
                return true;
            });
        // The search keeps the walker, the editor and the status line it is given, so all of them
        // must outlive it.
        m_search = std::make_unique<AppSearch>(*m_walker, *m_editor, m_view->status);
    }
    void cleanup()
    {
        // The search goes first because it uses the editor and may still have a walk running.
        m_search.reset();
        m_editor.reset();
    }

    // The walk runs beside the event loop: the status line counts folders
    // while it goes on, a second click starts nothing, and the programs are
    // added in the order found once it ends.
    void walkRunsBesideTheEventLoop()
    {
        m_view->list.addApp("Notepad", "/mine/notepad.exe", "Win + N");
        m_walker->addRoot("/", { { "/w/NOTEPAD.EXE", "/w/Msdev.exe" }, 40 });
        m_walker->addRoot("/home", { { "/home/x/winamp.exe", "/home/y/msdev.exe" }, 2 });
        // While held, the walker cannot finish, which lets the test see the running state and the
        // growing folder count before release.
        m_walker->hold();

        m_search->cmdAppSearch_Click();
        QCOMPARE(QString::fromStdString(m_view->status.text), WaitText);
        QVERIFY(m_search->running());
        QTRY_VERIFY_WITH_TIMEOUT(
            QString::fromStdString(m_view->status.text).startsWith(WaitText + " "), 10000);
        QVERIFY(QString::fromStdString(m_view->status.text).endsWith(" folders"));
        // section(' ', -2, -2) takes the word before the final "folders". For a status line ending
        // "… relax. 57 folders" it yields 57.
        const int shown = QString::fromStdString(m_view->status.text).section(' ', -2, -2).toInt();
        QVERIFY(shown >= 40);
        QTRY_VERIFY_WITH_TIMEOUT(
            QString::fromStdString(m_view->status.text).section(' ', -2, -2).toInt() > shown, 10000);

        // If this click had started a second walk, it would show up as a second save before the
        // next search.
        m_search->cmdAppSearch_Click(); // ignored while the first runs
        m_walker->release();
        QTRY_VERIFY_WITH_TIMEOUT(!m_search->running(), 20000);
        QCOMPARE(QString::fromStdString(m_view->status.text),
            QStringLiteral("Search complete, 2 items are added."));
        // The three rows are the Notepad entry already listed plus Msdev and Winamp. NOTEPAD.EXE
        // and the second msdev.exe share titles with entries already in the list.
        QCOMPARE(int(m_view->apps().size()), 3);
        QCOMPARE(QString::fromStdString(m_view->apps()[1][1]), QStringLiteral("/w/Msdev.exe"));
        QCOMPARE(QString::fromStdString(m_view->apps()[1][2]), QStringLiteral("Ctrl + Alt + L"));
        QCOMPARE(QString::fromStdString(m_view->apps()[2][1]), QStringLiteral("/home/x/winamp.exe"));
        QCOMPARE(int(m_hotkeys->entries.size()), 12);
        QCOMPARE(m_saves, 1);

        // A later search finds nothing new and says so.
        m_search->cmdAppSearch_Click();
        QTRY_VERIFY_WITH_TIMEOUT(!m_search->running(), 20000);
        QCOMPARE(QString::fromStdString(m_view->status.text),
            QStringLiteral("Search complete, 0 items are added."));
        QCOMPARE(int(m_view->apps().size()), 3);
        // The editor saves even when nothing new is added, as it does for an empty list of found
        // programs.
        QCOMPARE(m_saves, 2);
    }

    // Ending the program during a walk stops it; nothing is added after.
    void endingDuringAWalkStopsIt()
    {
        m_walker->addRoot("/", { { "/w/notepad.exe" }, 1 });
        m_walker->hold();
        m_search->cmdAppSearch_Click();
        // The short wait lets the held walk start before the search is destroyed.
        QTest::qWait(50);
        m_search.reset();
        // Any completion that was queued before destruction is delivered here, and it must add
        // nothing and save nothing.
        QCoreApplication::processEvents();
        QVERIFY(m_view->apps().empty());
        QCOMPARE(m_saves, 0);
    }

private:
    std::unique_ptr<AppListPage> m_view;
    std::unique_ptr<TextHotkeyTable> m_hotkeys;
    ScriptedHotkeyPrompt m_prompt;
    FakeFileChooser m_files;
    std::unique_ptr<FakeFileWalker> m_walker;
    int m_saves = 0;
    std::unique_ptr<AppListEditor> m_editor;
    std::unique_ptr<AppSearch> m_search;
};

QTEST_MAIN(tst_AppSearch)
#include "tst_AppSearch.moc"
