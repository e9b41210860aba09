/*
 * Keeps files in a map from path to bytes, a stamp and a failure flag. Each setFile or replace
 * gives a fresh inode and the byte size as the stamp; setFileKeepingStamp leaves the stamp alone.
 * Reads fail in a fixed order: missing, global refusal, unreadable, over the limit. Writes and
 * removals are refused while read-only or while a refusal is set.
 */
#pragma once

#include "platform/AtomicFile.h"

#include <map>

// Files in memory. Tests set contents, make files unreadable or
// unwritable, and count the reads; each change gives the file a new stamp.
class FakeAtomicFile final : public AtomicFile
{
public:
    void setFile(const std::string& path, std::string bytes)
    {
        File& file = m_files[path];
        file.bytes = std::move(bytes);
        // Inode numbers start at 1 and never repeat, so a rewrite of the same size still changes
        // the stamp.
        file.stamp.inode = ++m_nextInode;
        file.stamp.size = file.bytes.size();
    }
    // Changes the content but not the stamp, as a change within the
    // file system's clock tick that kept the size would.
    void setFileKeepingStamp(const std::string& path, std::string bytes)
    {
        m_files[path].bytes = std::move(bytes);
    }
    void removeFile(const std::string& path) { m_files.erase(path); }
    std::string file(const std::string& path) const { return m_files.at(path).bytes; }
    bool exists(const std::string& path) const { return m_files.contains(path); }

    void setUnreadable(const std::string& path, std::string error = "Permission denied")
    {
        // Marking a path that was never set creates it empty, so it exists and stamp() returns a
        // default stamp.
        m_files[path].unreadable = true;
        m_files[path].error = std::move(error);
    }
    // Every file is refused for this reason from now on ("" allows again).
    void setRefusal(std::string refusal) { m_refusal = std::move(refusal); }
    int leftoverCleanups() const { return m_leftoverCleanups; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    void setSettled(bool settled) { m_settled = settled; }
    int reads() const { return m_reads; }

    std::optional<Stamp> stamp(const std::string& path) const override
    {
        const auto found = m_files.find(path);
        if (found == m_files.end())
            return std::nullopt;
        return found->second.stamp;
    }
    Content read(const std::string& path, std::uint64_t sizeLimit = NoSizeLimit) const override
    {
        // Counted even when the read then fails, so tests see every attempt.
        ++m_reads;
        const auto found = m_files.find(path);
        if (found == m_files.end())
            return Content { ReadStatus::Missing, {}, {}, {} };
        if (!m_refusal.empty())
            return Content { ReadStatus::Failed, {}, {}, m_refusal };
        if (found->second.unreadable)
            return Content { ReadStatus::Failed, {}, {}, found->second.error };
        // Content exactly at the limit passes; one byte more fails.
        if (found->second.bytes.size() > sizeLimit)
            return Content { ReadStatus::Failed, {}, {}, "it is too large" };
        // The settled flag goes into every returned State, so tests can report content as not yet
        // settled.
        return Content { ReadStatus::Ok, found->second.bytes, State { found->second.stamp, m_settled }, {} };
    }
    std::optional<State> replace(const std::string& path, std::string_view bytes) override
    {
        if (m_readOnly || !m_refusal.empty())
            return std::nullopt;
        setFile(path, std::string(bytes));
        // The stamp that setFile just assigned, so replace and a later stamp() agree.
        return State { m_files[path].stamp, m_settled };
    }
    bool remove(const std::string& path) override
    {
        if (m_readOnly || !m_refusal.empty())
            return false;
        // Removing an absent path still reports success.
        m_files.erase(path);
        return true;
    }
    std::string refusal(const std::string&) const override { return m_refusal; }
    // Only counts the calls; no file is touched.
    void removeLeftovers(const std::string&) override { ++m_leftoverCleanups; }

private:
    struct File
    {
        std::string bytes;
        Stamp stamp;
        bool unreadable = false;
        std::string error;
    };
    std::map<std::string, File> m_files;
    std::uint64_t m_nextInode = 0;
    bool m_readOnly = false;
    bool m_settled = true;
    std::string m_refusal;
    int m_leftoverCleanups = 0;
    // Mutable so that the const read() can count.
    mutable int m_reads = 0;
};
