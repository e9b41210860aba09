#pragma once

#include "platform/FileWalker.h"

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

// Walks a scripted tree: each root reports its programs, then counts its
// folders. While held, a walk keeps counting one folder per millisecond
// until released or told to stop, standing for a large disk.
class FakeFileWalker final : public FileWalker
{
public:
    struct Root
    {
        std::vector<std::string> programs;
        int folders = 1;
    };

    std::vector<std::string> searchRoots() const override { return m_order; }

    void walk(const std::string& root, Visitor& visitor) override
    {
        const Root& tree = m_roots.at(root);
        for (const std::string& program : tree.programs)
            visitor.programFound(program);
        for (int i = 0; i < tree.folders; ++i)
            if (!visitor.folderSearched())
                return;
        while (m_held) {
            if (!visitor.folderSearched())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void addRoot(const std::string& root, Root tree)
    {
        m_order.push_back(root);
        m_roots[root] = std::move(tree);
    }
    void hold() { m_held = true; }
    void release() { m_held = false; }

private:
    std::vector<std::string> m_order;
    std::map<std::string, Root> m_roots;
    std::atomic<bool> m_held { false };
};
