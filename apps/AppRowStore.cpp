/*
 * Stores each row's three texts back to back in the last block; each Row keeps only a packed start
 * and three sizes, so a field is found by adding up the sizes before it. Changes never edit a
 * block in place: setKey writes the whole row again at the end, and erase only drops the Row. Both
 * move the row's bytes from m_used to m_unused. Once m_unused exceeds m_used, the store is rebuilt
 * by copying every live row into a fresh one.
 */
#include "apps/AppRowStore.h"

#include <algorithm>
#include <stdexcept>

std::string_view AppRowStore::field(std::size_t n, int which) const
{
    const Row& row = m_rows[n];
    // Example: start 0x00020100 is block 2, byte 256. The path of a row whose title has size 7
    // then begins at byte 263.
    std::size_t start = row.start & 0xFFFF;
    for (int i = 0; i < which; ++i)
        start += row.sizes[i];
    return std::string_view(m_blocks[row.start >> 16]).substr(start, row.sizes[which]);
}

AppRowStore::Row AppRowStore::write(std::string_view title, std::string_view path, std::string_view key)
{
    const std::size_t size = title.size() + path.size() + key.size();
    // Less than a full block, so that the place of the next row, even an
    // empty one, stays below 64 KiB.
    if (m_blocks.empty() || m_blocks.back().size() + size >= BlockSize) {
        // m_used + m_unused counts every byte written so far, and this check keeps that total
        // under 4 GiB.
        if (m_blocks.size() > 0xFFFF || m_used + m_unused + size >= UINT32_MAX)
            throw std::length_error("application list of 4 GiB or more");
        // A row bigger than BlockSize gets a block of exactly its own size. The next row then no
        // longer fits and opens another block.
        m_blocks.emplace_back().reserve(std::max(BlockSize, size));
    }
    std::string& block = m_blocks.back();
    const Row row { static_cast<std::uint32_t>(((m_blocks.size() - 1) << 16) | block.size()),
        { static_cast<std::uint32_t>(title.size()), static_cast<std::uint32_t>(path.size()),
            static_cast<std::uint32_t>(key.size()) } };
    block.append(title).append(path).append(key);
    m_used += size;
    return row;
}

std::size_t AppRowStore::rowSize(const Row& row)
{
    return std::size_t(row.sizes[0]) + row.sizes[1] + row.sizes[2];
}

void AppRowStore::append(std::string_view title, std::string_view path, std::string_view key)
{
    m_rows.push_back(write(title, path, key));
}

void AppRowStore::erase(std::size_t n)
{
    m_used -= rowSize(m_rows[n]);
    m_unused += rowSize(m_rows[n]);
    m_rows.erase(m_rows.begin() + std::ptrdiff_t(n));
    compactWhenMostlyUnused();
}

void AppRowStore::setKey(std::size_t n, std::string_view key)
{
    // Copied out first: a new block may move the others.
    const std::string title(this->title(n));
    const std::string path(this->path(n));
    const Row old = m_rows[n];
    m_rows[n] = write(title, path, key);
    m_used -= rowSize(old);
    m_unused += rowSize(old);
    compactWhenMostlyUnused();
}

void AppRowStore::compactWhenMostlyUnused()
{
    if (m_unused <= m_used)
        return;
    AppRowStore compact;
    compact.m_rows.reserve(m_rows.size());
    for (std::size_t n = 0; n < m_rows.size(); ++n)
        compact.append(title(n), path(n), key(n));
    *this = std::move(compact);
}
