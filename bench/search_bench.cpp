// Figures of the program search on a prepared tree: the walk alone (best of
// three runs, the tree in the page cache), and the search as the button runs
// it beside a Qt event loop, with the longest gap between the ticks of a
// 1 ms timer on the user-interface thread meanwhile: the window's longest
// stall. Usage: search_bench ROOT
#include "apps/AppListEditor.h"
#include "apps/AppListView.h"
#include "apps/AppSearch.h"
#include "apps/ProgramSearch.h"
#include "hotkeys/HotkeyPrompt.h"
#include "hotkeys/HotkeyTable.h"
#include "platform/FileChooser.h"
#include "platform/linux/LinuxFileWalker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

// The page's lists without widgets.
class ListsOnly final : public AppListView
{
public:
    int appCount() const override { return int(m_apps.size()); }
    std::string appTitle(int n) const override { return m_apps.at(size_t(n))[0]; }
    std::string appPath(int n) const override { return m_apps.at(size_t(n))[1]; }
    std::string appKey(int n) const override { return m_apps.at(size_t(n))[2]; }
    void addApp(const std::string& title, const std::string& path, const std::string& key) override
    {
        m_apps.push_back({ title, path, key });
    }
    void selectApp(int n) override { m_selected = n; }
    int selectedApp() const override { return m_selected; }
    void removeApp(int n) override { m_apps.erase(m_apps.begin() + n); }
    void setAppKey(int n, const std::string& key) override { m_apps.at(size_t(n))[2] = key; }
    std::string txtAppKey() const override { return {}; }
    void clearAppDetails() override {}
    void setStatus(const std::string& text) override { status = text; }
    void beep() override {}

    std::string status;

private:
    std::vector<std::array<std::string, 3>> m_apps;
    int m_selected = -1;
};

class NoHotkeys final : public HotkeyTable
{
public:
    void AddKeys(bool, bool, bool, bool, const std::string&) override {}
    void RemoveKey(int) override {}
    void setEnable(bool) override {}
};

class NoDialogs final : public HotkeyPrompt, public FileChooser
{
public:
    void showDialog() override {}
    QString AskHotkey(const QString&) override { return {}; }
    std::string chooseFile(const Request&) override { return {}; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: search_bench ROOT\n");
        return 2;
    }
    QApplication app(argc, argv);
    FixedRootFileWalker walker(argv[1]);

    double best = 1e9;
    int folders = 0;
    size_t found = 0;
    for (int run = 0; run < 3; ++run) {
        ProgramSearch search(walker);
        const std::atomic<bool> stop { false };
        QElapsedTimer clock;
        clock.start();
        found = search.run(stop).size();
        best = std::min(best, clock.nsecsElapsed() / 1e9);
        folders = search.foldersSearched();
    }
    std::printf("walk: %.3f s (best of 3), %d folders, %zu programs found\n", best, folders, found);

    ListsOnly view;
    NoHotkeys hotkeys;
    NoDialogs dialogs;
    AppListEditor editor(view, hotkeys, dialogs, dialogs, [] { return true; });
    AppSearch search(walker, editor, view);

    // The same loop without a search first: what the machine's load alone
    // costs the thread, for comparison.
    QTimer ticker;
    ticker.setInterval(1);
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    bool searching = false;
    QElapsedTimer total;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.nsecsElapsed());
        sinceTick.restart();
        if (searching && !search.running())
            app.quit();
        if (!searching && total.elapsed() >= 3000)
            app.quit();
    });
    QTimer::singleShot(0, [&] {
        total.start();
        sinceTick.start();
        ticker.start();
    });
    app.exec();
    std::printf("idle loop: longest stall %.1f ms in 3 s without a search\n", longestStall / 1e6);

    longestStall = 0;
    searching = true;
    QTimer::singleShot(0, [&] {
        total.start();
        sinceTick.start();
        search.cmdAppSearch_Click();
    });
    app.exec();
    std::printf("window: search %.3f s beside the event loop, longest stall %.1f ms (%s)\n",
        total.nsecsElapsed() / 1e9, longestStall / 1e6, view.status.c_str());
    return 0;
}
