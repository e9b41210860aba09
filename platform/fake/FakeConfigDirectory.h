/*
 * Returns the directory it was built with, or the last one setDirectory gave, without looking at
 * the file system.
 */
#pragma once

#include "platform/ConfigDirectory.h"

// A fixed directory, usually a test's temporary one.
class FakeConfigDirectory final : public ConfigDirectory
{
public:
    explicit FakeConfigDirectory(std::string directory)
        : m_directory(std::move(directory))
    {
    }

    std::string WindowsDirectory() const override { return m_directory; }
    void setDirectory(std::string directory) { m_directory = std::move(directory); }

private:
    std::string m_directory;
};
