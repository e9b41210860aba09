#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Rows of title, path and hotkey text kept in a few large blocks, so that a
// list of tens of thousands of applications takes little more room than its
// text, and growing it never copies what it holds. A row that changes is
// written anew at the end; the space it leaves is taken back once it is
// most of the text. Throws std::length_error when the text would reach
// 4 GiB.
class AppRowStore
{
public:
    std::size_t size() const { return m_rows.size(); }
    std::string_view title(std::size_t n) const { return field(n, 0); }
    std::string_view path(std::size_t n) const { return field(n, 1); }
    std::string_view key(std::size_t n) const { return field(n, 2); }

    void append(std::string_view title, std::string_view path, std::string_view key);
    void erase(std::size_t n);
    void setKey(std::size_t n, std::string_view key);

private:
    // A row lies in one block: the block's number in the high 16 bits of
    // start, its place in the block in the low 16. A row longer than a
    // block has a block of its own.
    static constexpr std::size_t BlockSize = 64 * 1024;
    struct Row
    {
        std::uint32_t start;
        std::uint32_t sizes[3];
    };

    std::string_view field(std::size_t n, int which) const;
    Row write(std::string_view title, std::string_view path, std::string_view key);
    static std::size_t rowSize(const Row& row);
    void compactWhenMostlyUnused();

    std::vector<std::string> m_blocks;
    std::vector<Row> m_rows;
    std::size_t m_used = 0; // bytes of the blocks that rows refer to
    std::size_t m_unused = 0; // bytes of the blocks no row refers to
};
