/*
 * Walks each search root with a Collector. The Collector keeps the paths whose title is in the
 * known-program table and counts folders for the progress display.
 */
#include "apps/ProgramSearch.h"

#include "apps/KnownPrograms.h"
#include "apps/ProgramTitle.h"
#include "platform/FileWalker.h"

namespace {

class Collector final : public FileWalker::Visitor
{
public:
    Collector(std::vector<std::string>& found, std::atomic<int>& folders, const std::atomic<bool>& stop)
        : m_found(found)
        , m_folders(folders)
        , m_stop(stop)
    {
    }

    void programFound(const std::string& path) override
    {
        if (KnownProgramHotkey(ProgramTitleFromPath(path)))
            m_found.push_back(path);
    }

    bool folderSearched() override
    {
        m_folders.fetch_add(1, std::memory_order_relaxed);
        // Returning false once stop is set is how a running walk is cut short. The count is bumped
        // first, so the folder just finished is still counted.
        return !m_stop.load(std::memory_order_relaxed);
    }

private:
    std::vector<std::string>& m_found;
    std::atomic<int>& m_folders;
    const std::atomic<bool>& m_stop;
};

} // namespace

std::vector<std::string> ProgramSearch::run(const std::atomic<bool>& stop)
{
    std::vector<std::string> found;
    Collector collector(found, m_folders, stop);
    for (const std::string& root : m_walker.searchRoots()) {
        if (stop.load(std::memory_order_relaxed))
            break;
        m_walker.walk(root, collector);
    }
    return found;
}
