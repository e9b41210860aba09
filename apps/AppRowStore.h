#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Rows of title, path and hotkey text kept in one buffer, so that a list of
// tens of thousands of applications takes little more room than its text.
// A row that changes is written anew at the end; the space it leaves is
// taken back once it is most of the buffer. Throws std::length_error when
// the text would reach 4 GiB.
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
    struct Row
    {
        std::uint32_t start;
        std::uint32_t sizes[3];
    };

    std::string_view field(std::size_t n, int which) const;
    Row write(std::string_view title, std::string_view path, std::string_view key);
    std::size_t rowSize(const Row& row) const;
    void compactWhenMostlyUnused();

    std::string m_text;
    std::vector<Row> m_rows;
    std::size_t m_unused = 0; // bytes of m_text no row refers to
};
