#include "apps/AppRowStore.h"

#include <cstdint>
#include <stdexcept>

std::string_view AppRowStore::field(std::size_t n, int which) const
{
    const Row& row = m_rows[n];
    std::size_t start = row.start;
    for (int i = 0; i < which; ++i)
        start += row.sizes[i];
    return std::string_view(m_text).substr(start, row.sizes[which]);
}

AppRowStore::Row AppRowStore::write(std::string_view title, std::string_view path, std::string_view key)
{
    if (m_text.size() + title.size() + path.size() + key.size() >= UINT32_MAX)
        throw std::length_error("application list of 4 GiB or more");
    Row row { static_cast<std::uint32_t>(m_text.size()),
        { static_cast<std::uint32_t>(title.size()), static_cast<std::uint32_t>(path.size()),
            static_cast<std::uint32_t>(key.size()) } };
    m_text.append(title).append(path).append(key);
    return row;
}

std::size_t AppRowStore::rowSize(const Row& row) const
{
    return std::size_t(row.sizes[0]) + row.sizes[1] + row.sizes[2];
}

void AppRowStore::append(std::string_view title, std::string_view path, std::string_view key)
{
    m_rows.push_back(write(title, path, key));
}

void AppRowStore::erase(std::size_t n)
{
    m_unused += rowSize(m_rows[n]);
    m_rows.erase(m_rows.begin() + std::ptrdiff_t(n));
    compactWhenMostlyUnused();
}

void AppRowStore::setKey(std::size_t n, std::string_view key)
{
    // The title and path are copied out first: writing may move the buffer.
    const std::string title(this->title(n));
    const std::string path(this->path(n));
    m_unused += rowSize(m_rows[n]);
    m_rows[n] = write(title, path, key);
    compactWhenMostlyUnused();
}

void AppRowStore::compactWhenMostlyUnused()
{
    if (m_unused <= m_text.size() / 2)
        return;
    AppRowStore compact;
    compact.m_text.reserve(m_text.size() - m_unused);
    compact.m_rows.reserve(m_rows.size());
    for (std::size_t n = 0; n < m_rows.size(); ++n)
        compact.append(title(n), path(n), key(n));
    *this = std::move(compact);
}
