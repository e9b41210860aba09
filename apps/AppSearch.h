#pragma once

#include "apps/ProgramSearch.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class AppListEditor;
class FileWalker;
class StatusLine;

// The button "Automatically search and add programs". The walk runs on a
// thread of its own, so the window, the hotkeys and the timers go on while
// it reads a large disk; the status line counts the folders searched a few
// times a second. When the walk ends, the programs found are added in the
// order found, here on the user-interface thread. A click while a search
// runs is ignored.
class AppSearch final : public QObject
{
public:
    AppSearch(FileWalker& walker, AppListEditor& editor, StatusLine& status, QObject* parent = nullptr);
    // Stops a running walk and waits for its thread.
    ~AppSearch() override;
    AppSearch(const AppSearch&) = delete;
    AppSearch& operator=(const AppSearch&) = delete;

    void cmdAppSearch_Click();
    bool running() const { return m_thread.joinable(); }

    static constexpr int ProgressInterval = 250; // ms

private:
    void showProgress();
    void walkEnded();

    FileWalker& m_walker;
    AppListEditor& m_editor;
    StatusLine& m_status;
    QTimer m_progress;
    std::unique_ptr<ProgramSearch> m_search;
    std::atomic<bool> m_stop { false };
    std::vector<std::string> m_found;
    std::thread m_thread;
};
