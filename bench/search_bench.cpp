// Figures of the program search on a prepared tree: the walk alone (best of
// three runs, the tree in the page cache), and the search as the button runs
// it beside a Qt event loop, with the longest gap between the ticks of a
// 1 ms timer on the user-interface thread meanwhile: the window's longest
// stall. Usage: search_bench ROOT
#include "apps/AppListEditor.h"
#include "apps/AppListModel.h"
#include "apps/AppSearch.h"
#include "apps/ProgramSearch.h"
#include "controls/StatusLine.h"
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

// The status line, keeping its last text.
class LastStatus final : public StatusLine
{
public:
    void setStatus(const std::string& text) override { status = text; }
    std::string status;
};

class NoHotkeys final : public HotkeyTable
{
public:
    void AddKeys(bool, bool, bool, bool, const std::string&) override { }
    void RemoveKey(int) override { }
    void setEnable(bool) override { }
};

class NoDialogs final : public HotkeyPrompt, public FileChooser
{
public:
    void showDialog() override { }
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

    LastStatus view;
    AppListModel list(view);
    NoHotkeys hotkeys;
    NoDialogs dialogs;
    AppListEditor editor(
        list, view, [] {}, hotkeys, dialogs, dialogs, [] { return true; });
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
