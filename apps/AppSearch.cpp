/*
 * Starts a ProgramSearch on a worker thread and shows the folder count on the status line from a
 * timer on this object's thread. Once the walk ends, it hands the found paths to AppListEditor.
 * The worker writes m_found and then queues walkEnded, which joins the thread before reading it.
 * running() stays true until that join, so a second click in between is ignored.
 */
#include "apps/AppSearch.h"

#include "apps/AppListEditor.h"
#include "apps/AppsLogging.h"
#include "controls/StatusLine.h"

#include <QMetaObject>

namespace {

constexpr const char* WaitText = "Search can takes some time, so please sit back and relax.";

} // namespace

AppSearch::AppSearch(FileWalker& walker, AppListEditor& editor, StatusLine& status, QObject* parent)
    : QObject(parent)
    , m_walker(walker)
    , m_editor(editor)
    , m_status(status)
{
    m_progress.setInterval(ProgressInterval);
    connect(&m_progress, &QTimer::timeout, this, &AppSearch::showProgress);
}

AppSearch::~AppSearch()
{
    // Set before the join, so that the walk's folderSearched check ends it early instead of the
    // destructor waiting out the whole disk.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void AppSearch::cmdAppSearch_Click()
{
    if (running()) {
        qCDebug(lcApps) << "search already running";
        return;
    }
    m_status.setStatus(WaitText);
    m_stop = false;
    m_found.clear();
    m_search = std::make_unique<ProgramSearch>(m_walker);
    m_progress.start();
    m_thread = std::thread([this] {
        m_found = m_search->run(m_stop);
        // Dropped unread when this object is gone by then.
        QMetaObject::invokeMethod(this, &AppSearch::walkEnded, Qt::QueuedConnection);
    });
}

void AppSearch::showProgress()
{
    m_status.setStatus(
        std::string(WaitText) + " " + std::to_string(m_search->foldersSearched()) + " folders");
}

void AppSearch::walkEnded()
{
    m_thread.join();
    m_progress.stop();
    qCDebug(lcApps) << "searched" << m_search->foldersSearched() << "folders, found" << m_found.size();
    const int added = m_editor.addFoundPrograms(m_found);
    m_status.setStatus("Search complete, " + std::to_string(added) + " items are added.");
}
