#include "apps/AppRowStore.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Texts = std::array<std::string, 3>;

std::vector<Texts> contents(const AppRowStore& store)
{
    std::vector<Texts> rows;
    for (std::size_t n = 0; n < store.size(); ++n)
        rows.push_back({ std::string(store.title(n)), std::string(store.path(n)), std::string(store.key(n)) });
    return rows;
}

} // namespace

// Rows keep their own texts through appends, key changes that write them
// anew (many times over, so the buffer is compacted on the way), and
// removals from the front, the middle and the end.
TEST(AppRowStore, RowsKeepTheirTextsThroughChangesAndCompaction)
{
    AppRowStore store;
    std::vector<Texts> expected;
    for (int n = 0; n < 50; ++n) {
        Texts row { "Program " + std::to_string(n), "/opt/p" + std::to_string(n) + "/bin/p", n % 3 ? "" : "Win + 1" };
        store.append(row[0], row[1], row[2]);
        expected.push_back(row);
    }
    store.append("", "", "");
    expected.push_back({ "", "", "" });
    for (int round = 0; round < 20; ++round) {
        for (std::size_t n : { std::size_t(0), std::size_t(7), expected.size() - 1 }) {
            const std::string key = "Ctrl + " + std::to_string(round % 10);
            store.setKey(n, key);
            expected[n][2] = key;
        }
    }
    ASSERT_EQ(contents(store), expected);
    // The front, the middle, the last row and the last row again.
    for (int removal = 0; removal < 4; ++removal) {
        const std::size_t n = removal == 0 ? 0 : removal == 1 ? expected.size() / 2 : expected.size() - 1;
        store.erase(n);
        expected.erase(expected.begin() + std::ptrdiff_t(n));
        ASSERT_EQ(contents(store), expected) << "after removing row " << n;
    }
    while (store.size() > 0) {
        store.erase(0);
        expected.erase(expected.begin());
    }
    EXPECT_EQ(contents(store), expected);
    store.append("Editor", "/usr/bin/editor", "Win + E");
    EXPECT_EQ(contents(store), (std::vector<Texts> { { "Editor", "/usr/bin/editor", "Win + E" } }));
}

// Rows beyond the first block, a row longer than a block between them, and
// empty rows where a block is all but full.
TEST(AppRowStore, RowsFillSeveralBlocksAroundALongRow)
{
    AppRowStore store;
    std::vector<Texts> expected;
    std::size_t longRow = 0;
    auto add = [&](Texts row) {
        store.append(row[0], row[1], row[2]);
        expected.push_back(std::move(row));
    };
    for (int n = 0; n < 3000; ++n) {
        add({ "Program " + std::to_string(n), "/opt/programs/program-" + std::to_string(n), "" });
        if (n == 1500) {
            longRow = expected.size();
            add({ "Long", std::string(200 * 1024, 'p'), "Win + L" });
        }
        if (n % 500 == 0) {
            for (int empty = 0; empty < 3; ++empty)
                add({ "", "", "" });
        }
    }
    ASSERT_EQ(contents(store), expected);
    store.setKey(longRow, "Win + K");
    expected[longRow][2] = "Win + K";
    EXPECT_EQ(contents(store), expected);
}
