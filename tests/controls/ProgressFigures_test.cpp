/*
 * Tests ProgressFigures::of. It turns a minimum, maximum and value into a fill width on a bar of a
 * given inner width and a whole percent, and gives nothing for a range it cannot draw. A table
 * covers the rounding of halves, spans that do not start at zero, and bad ranges.
 */
#include "controls/ProgressFigures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr double Full = 5325; // a 5415-twip bar less its 90-twip frame

struct FigureCase
{
    std::string name;
    int min;
    int max;
    int value;
    std::optional<double> fillWidth;
    long long percent;
};

class ProgressFiguresTable : public testing::TestWithParam<FigureCase>
{
};

TEST_P(ProgressFiguresTable, WidthAndPercent)
{
    const FigureCase& c = GetParam();
    const auto figures = ProgressFigures::of(c.min, c.max, c.value, Full);
    // A row that expects no figures must get none, and then has nothing more to compare.
    ASSERT_EQ(figures.has_value(), c.fillWidth.has_value());
    if (!figures)
        return;
    EXPECT_DOUBLE_EQ(figures->fillWidth, *c.fillWidth);
    EXPECT_EQ(figures->percent, c.percent);
}

// The percent rounds halves to even: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38. The fill
// is the value over max − min, not value − min over it, so 60 on 10..110 fills 0.6.
INSTANTIATE_TEST_SUITE_P(Table, ProgressFiguresTable,
    testing::Values(FigureCase { "Zero", 0, 100, 0, 0.0, 0 }, FigureCase { "Full", 0, 100, 100, Full, 100 },
        FigureCase { "TieGoesDownToEven", 0, 8, 1, Full / 8, 12 },
        FigureCase { "TieGoesUpToEven", 0, 8, 3, Full * 3 / 8, 38 },
        FigureCase { "TieAtFiveEighths", 0, 8, 5, Full * 5 / 8, 62 },
        FigureCase { "TieAtSevenEighths", 0, 8, 7, Full * 7 / 8, 88 },
        FigureCase { "ValueItselfAgainstSpan", 10, 110, 60, Full * 0.6, 60 },
        FigureCase { "AboveSpanWhenMinAboveZero", 10, 110, 105, Full * 1.05, 105 },
        FigureCase { "WarningCountdown", 0, 485, 100, Full * 100 / 485, 21 },
        FigureCase { "AboveMaxDrawsNothing", 0, 100, 101, std::nullopt, 0 },
        FigureCase { "EmptyRangeDrawsNothing", 5, 5, 5, std::nullopt, 0 },
        FigureCase { "InvertedRangeDrawsNothing", 10, 5, 1, std::nullopt, 0 },
        FigureCase { "NegativeValueDrawsEmptyFill", 0, 100, -5, 0.0, -5 }),
    [](const auto& row) { return row.param.name; });

TEST(ProgressFigures, WidestRangeDoesNotOverflow)
{
    // Here max − min is 2^32 − 1, which does not fit an int, yet INT_MAX over it still gives 50.
    const auto figures = ProgressFigures::of(INT_MIN, INT_MAX, INT_MAX, Full);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->percent, 50);
}

} // namespace
