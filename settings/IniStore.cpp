/*
 * Caches one parsed IniDocument per path and reuses it while AtomicFile's stamp matches and the
 * stored state is settled. Otherwise the file is reread and its bytes compared with the cached
 * text. document, readError and missing all go through current, which drops the entry of a file
 * that cannot be read. write edits a copy of the current document, skips the replace when no byte
 * changed, and caches the written text as a new document.
 */
#include "settings/IniStore.h"

namespace {
// Enough for the files of a program and its tests; beyond it the cache
// starts over instead of growing.
constexpr std::size_t MaxEntries = 16;
}

const IniStore::Entry* IniStore::current(const std::string& path, std::optional<std::string>& error)
{
    error.reset();
    auto known = m_entries.find(path);
    if (known != m_entries.end()) {
        const std::optional<AtomicFile::Stamp> stamp = m_files.stamp(path);
        // A matching stamp is trusted only for a settled state; otherwise the bytes are compared
        // below.
        if (stamp && *stamp == known->second.state.stamp && known->second.state.settled)
            return &known->second;
    }
    AtomicFile::Content content = m_files.read(path, m_sizeLimit);
    if (content.status != AtomicFile::ReadStatus::Ok) {
        // Only Failed sets error; any other non-Ok status returns nullptr without one, which is
        // how missing() tells absence.
        if (content.status == AtomicFile::ReadStatus::Failed)
            error = content.error.empty() ? "it cannot be read" : content.error;
        if (known != m_entries.end())
            m_entries.erase(known);
        return nullptr;
    }
    // Unchanged bytes keep the old document and its built section indexes; only the state is
    // refreshed.
    if (known != m_entries.end() && known->second.document->textIs(content.bytes)) {
        known->second.state = content.state;
        return &known->second;
    }
    // A new path on a full cache clears it whole: 16 entries plus a 17th path leaves one.
    if (known == m_entries.end() && m_entries.size() >= MaxEntries)
        m_entries.clear();
    Entry& entry = m_entries[path];
    entry = Entry { content.state, std::make_shared<const IniDocument>(std::move(content.bytes)) };
    return &entry;
}

std::shared_ptr<const IniDocument> IniStore::document(const std::string& path)
{
    std::optional<std::string> error;
    const Entry* entry = current(path, error);
    return entry ? entry->document : m_empty;
}

std::string IniStore::readError(const std::string& path)
{
    std::optional<std::string> error;
    current(path, error);
    return error.value_or(std::string());
}

bool IniStore::missing(const std::string& path)
{
    std::optional<std::string> error;
    return current(path, error) == nullptr && !error;
}

bool IniStore::write(const std::string& path, const std::vector<IniWrite>& writes)
{
    std::optional<std::string> error;
    const Entry* entry = current(path, error);
    // Writing over a file that could not be read would drop its other keys.
    if (error)
        return false;
    // Edits go to a copy, so a refused set leaves the cache and file untouched.
    IniDocument edited = entry ? *entry->document : IniDocument();
    for (const IniWrite& write : writes) {
        if (!edited.set(write.section, write.key, write.text))
            return false;
    }
    std::string bytes = edited.text();
    if (entry && entry->document->textIs(bytes))
        return true;
    const std::optional<AtomicFile::State> state = m_files.replace(path, bytes);
    if (!state) {
        // Dropping the entry makes the next call reread whatever the failed replace left.
        m_entries.erase(path);
        return false;
    }
    if (!m_entries.contains(path) && m_entries.size() >= MaxEntries)
        m_entries.clear();
    // Read anew, the written text takes no room for the lines the edits replaced.
    m_entries[path] = Entry { *state, std::make_shared<const IniDocument>(std::move(bytes)) };
    return true;
}

void IniStore::removeLeftovers(const std::string& path)
{
    m_files.removeLeftovers(path);
}
