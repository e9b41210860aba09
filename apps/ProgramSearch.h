#pragma once

#include <atomic>
#include <string>
#include <vector>

class FileWalker;

// The walk of the program search: every search root in turn, and in each
// the programs whose title is a known one, in the order found. Runs on any
// thread; foldersSearched() may be read from another one meanwhile.
class ProgramSearch
{
public:
    explicit ProgramSearch(FileWalker& walker)
        : m_walker(walker)
    {
    }
    ProgramSearch(const ProgramSearch&) = delete;
    ProgramSearch& operator=(const ProgramSearch&) = delete;

    // The found paths; stops early, with what it has, once stop is set.
    std::vector<std::string> run(const std::atomic<bool>& stop);

    int foldersSearched() const { return m_folders.load(std::memory_order_relaxed); }

private:
    FileWalker& m_walker;
    std::atomic<int> m_folders { 0 };
};
