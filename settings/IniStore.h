#pragma once

#include "platform/AtomicFile.h"
#include "settings/IniDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Reads and writes INI files through AtomicFile. Keeps the parsed text of
// each file it has seen while the file's stamp shows it unchanged on disk,
// so repeated reads cost one stat each; a file whose times are too recent to
// tell a change apart is compared byte for byte instead.
class IniStore
{
public:
    // A file larger than this is refused unread, as an unreadable one is:
    // a few MB hold tens of thousands of applications, and a hostile file
    // of hundreds cannot take the memory of the whole session.
    static constexpr std::uint64_t MaxFileBytes = 4 * 1024 * 1024;

    explicit IniStore(AtomicFile& files, std::uint64_t sizeLimit = MaxFileBytes)
        : m_files(files)
        , m_sizeLimit(sizeLimit)
    {
    }
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // The file's current text; empty when it is missing or unreadable.
    std::shared_ptr<const IniDocument> document(const std::string& path);

    // Why the file cannot be read although it exists (a refused place
    // included); empty when it can be read or is missing.
    std::string readError(const std::string& path);

    // True when there is no file at the path, nor anything else in its place.
    bool missing(const std::string& path);

    // Applies the writes in order to the file's current text and replaces
    // the file once; writes that change no byte leave the file untouched.
    // False, leaving the file as it was, when a write is refused, the
    // existing file cannot be read, or it cannot be replaced.
    bool write(const std::string& path, const std::vector<IniWrite>& writes);

    // Removes what writes of the file that were killed left beside it. Only
    // while no other process writes the file.
    void removeLeftovers(const std::string& path);

private:
    struct Entry
    {
        AtomicFile::State state;
        std::shared_ptr<const IniDocument> document; // the file's bytes as read or written
    };
    // The current entry of the path; nullptr when the file is missing;
    // error tells an existing but unreadable file from a missing one.
    const Entry* current(const std::string& path, std::optional<std::string>& error);

    AtomicFile& m_files;
    const std::uint64_t m_sizeLimit;
    std::unordered_map<std::string, Entry> m_entries;
    std::shared_ptr<const IniDocument> m_empty = std::make_shared<IniDocument>();
};
